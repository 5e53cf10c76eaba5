/*
 * Breaks UTF-8 text into lines of placed letters, and draws glyphs with FreeType into a sheet that
 * they share. Layout multiplies unscaled font metrics by the text's size, so measuring neither
 * renders nor touches a sheet. `glyph` renders at a whole pixel size and remembers the result by
 * font, size and character. When a sheet is full another takes its place and the remembered glyphs
 * are dropped.
 */
#include "platform/render/typesetter.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace vetla {
namespace {

constexpr int sheetSide = 1024;
constexpr int largestPixelSize = 400;
constexpr float lineSpacing = 1.25f;  ///< In ems.
// In ems, from the top of a line to its baseline.
constexpr float baselineDrop = 0.93f;
// Keeps text that is laid out at its own measured width from wrapping through rounding errors.
constexpr float roundingSlack = 0.5f;  ///< In pixels.

/// In the order of `Font`.
constexpr std::array fontFiles{
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf",
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf",
    "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
};

/// Takes the first character off UTF-8 text.
char32_t takeCharacter(std::string_view& text) {
  constexpr char32_t unreadable = U'?';
  const auto first = std::uint8_t(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length, and ASCII has none. A single one marks a stray
  // continuation byte, which is taken off alone, as is a byte with more than four.
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return unreadable;
  // Keeps the bits that belong to the character. For the bytes C3 A9 the length is 2, C3 & 1F is
  // 3, and 3 << 6 | 29 gives E9, an e with an acute accent.
  char32_t code = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, as it may begin the next character.
    if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1) return unreadable;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

/// Garamond's usual figures are as low as its small letters, so that "1" reads as "I". It has tall ones by name.
FT_UInt glyphIndex(FT_Face face, char32_t code) {
  constexpr std::array tallFigures{"zero.lnum", "one.lnum", "two.lnum",   "three.lnum", "four.lnum",
                                   "five.lnum", "six.lnum", "seven.lnum", "eight.lnum", "nine.lnum"};
  // Index 0 means that the font has no glyph of that name, and the ordinary lookup follows.
  const FT_UInt tall = code >= U'0' && code <= U'9' ? FT_Get_Name_Index(face, tallFigures[code - U'0']) : 0;
  return tall ? tall : FT_Get_Char_Index(face, code);
}

/// Ends a full line at its last space, and returns what has to move down. A word as long as the line is cut.
Typesetter::Line takeLastWord(Typesetter::Line& line) {
  // The search runs backwards, so `space.base()` is the letter after the space. "ab cd" keeps "ab"
  // and gives back "cd", moved to start at 0; the space goes to neither.
  const auto space = std::ranges::find(line.letters.rbegin(), line.letters.rend(), U' ', &Typesetter::Letter::code);
  if (space == line.letters.rend()) return {};
  Typesetter::Line word{{space.base(), line.letters.end()}};
  // When the space came last there is no word to move, and the new line gets a width of 0.
  const float start = word.letters.empty() ? line.width : word.letters.front().x;
  word.width = line.width - start;
  for (Typesetter::Letter& letter : word.letters) letter.x -= start;
  line.width = space->x;
  line.letters.erase(space.base() - 1, line.letters.end());
  return word;
}

}  // namespace

void Typesetter::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void Typesetter::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

Vec2 Typesetter::Block::size() const {
  // Needs at least one line, which `layOut` starts with and `cutToHeight` keeps.
  return {std::ranges::max_element(lines, {}, &Line::width)->width, float(lines.size()) * lineHeight};
}

Typesetter::Typesetter() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType would not start");
  library_.reset(library);
}

Typesetter::Block Typesetter::layOut(std::string_view text, float wrapWidth, const TextStyle& style) {
  Block block{{Line{}}, style.size * lineSpacing, style.size * baselineDrop};
  while (!text.empty()) {
    const char32_t code = takeCharacter(text);
    if (code == U'\n') block.lines.emplace_back();
    // Drops the newline itself too, once it has opened its line.
    if (code < U' ') continue;
    const float width = advance(faceFor(code, style.font), code) * style.size;
    Line& last = block.lines.back();
    // Spaces don't wrap but hang over the edge, and a line takes its first letter however narrow
    // the width. A width of 0 means no wrapping.
    if (wrapWidth > 0 && code != U' ' && last.width > 0 && last.width + width > wrapWidth + roundingSlack)
      block.lines.push_back(takeLastWord(last));
    // Looked up again, since push_back may have moved the line that `last` refers to.
    Line& line = block.lines.back();
    line.letters.push_back({code, line.width});
    line.width += width;
  }
  if (style.maxHeight > 0) cutToHeight(block, wrapWidth, style);
  return block;
}

void Typesetter::cutToHeight(Block& block, float wrapWidth, const TextStyle& style) {
  constexpr char32_t ellipsis = U'\u2026';
  const auto kept = std::size_t(std::max((style.maxHeight + roundingSlack) / block.lineHeight, 1.0f));
  if (block.lines.size() <= kept) return;
  block.lines.resize(kept);
  Line& last = block.lines.back();
  const float dots = advance(faceFor(ellipsis, style.font), ellipsis) * style.size;
  const auto endsInSpace = [&] { return !last.letters.empty() && last.letters.back().code == U' '; };
  // Makes room for the ellipsis and leaves no space before it. With no letters left it stands
  // alone, even if it is too wide.
  while (!last.letters.empty() && (endsInSpace() || (wrapWidth > 0 && last.width + dots > wrapWidth + roundingSlack))) {
    last.width = last.letters.back().x;
    last.letters.pop_back();
  }
  last.letters.push_back({ellipsis, last.width});
  last.width += dots;
}

const Typesetter::Glyph& Typesetter::glyph(char32_t code, const TextStyle& style) {
  // Sizes 23.6 and 24.2 share one drawing, while layout goes on using the exact size.
  const int pixelSize = std::clamp(int(std::lround(style.size)), 1, largestPixelSize);
  const std::tuple key(style.font, pixelSize, code);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  Face& font = faceFor(code, style.font);
  if (std::exchange(font.pixelSize, pixelSize) != pixelSize) FT_Set_Pixel_Sizes(font.handle.get(), 0, pixelSize);
  // A glyph that fails to load, or has nothing to show, as a space does, is remembered without a
  // sheet. `drawText` skips it, and it isn't tried again.
  if (FT_Load_Glyph(font.handle.get(), glyphIndex(font.handle.get(), code), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT))
    return glyphs_[key];
  const FT_GlyphSlotRec& drawn = *font.handle->glyph;
  const glm::ivec2 size(drawn.bitmap.width, drawn.bitmap.rows);
  // A side of 1023 is the largest that fits, because `reserve` adds a pixel.
  if (std::min(size.x, size.y) == 0 || std::max(size.x, size.y) >= sheetSide) return glyphs_[key];

  // Has to come before the glyph is remembered, as it may start a sheet and so empty `glyphs_`.
  const glm::ivec2 corner = reserve(size);
  std::vector<std::uint8_t>& sheet = sheet_->repaintCover();
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      sheet[(corner.y + y) * sheetSide + corner.x + x] = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];

  // Sheet rows count from the top but parts from the bottom: a glyph 20 high at row 0 has its
  // lower edge at 1004 / 1024.
  const Vec4 part = Vec4(corner.x, sheetSide - corner.y - size.y, size) / float(sheetSide);
  // FreeType gives the bitmap's top above the baseline; taking off its height leaves the lower
  // edge, negative for letters that descend.
  const Vec4 box(drawn.bitmap_left, drawn.bitmap_top - size.y, size);
  // The reference holds only until a later call starts a sheet.
  return glyphs_[key] = {sheet_, {part.x, part.y, part.z, part.w}, {box.x, box.y, box.z, box.w}};
}

Typesetter::Face& Typesetter::face(Font font) {
  Face& face = faces_[font];
  if (face.handle) return face;
  const char* file = fontFiles.at(std::size_t(font));
  FT_Face handle = nullptr;
  if (FT_New_Face(library_.get(), file, 0, &handle))
    throw ContentError(fmt::format("{}: the font can't be read; install fonts-ebgaramond and fonts-open-sans", file));
  face.handle.reset(handle);
  return face;
}

/// Garamond's bold has little beyond ASCII; its regular has the most of all.
Typesetter::Face& Typesetter::faceFor(char32_t code, Font font) {
  Face& wanted = face(font);
  return FT_Get_Char_Index(wanted.handle.get(), code) ? wanted : face(Font::serif);
}

// In ems, so one entry serves all sizes: 500 units of 1000 are 0.5, or 12 pixels at size 24. A
// glyph that won't load keeps 0.
float Typesetter::advance(Face& face, char32_t code) {
  const auto [entry, isNew] = face.advances.try_emplace(code, 0.0f);
  if (isNew && !FT_Load_Glyph(face.handle.get(), glyphIndex(face.handle.get(), code), FT_LOAD_NO_SCALE))
    entry->second = float(face.handle->glyph->advance.x) / face.handle->units_per_EM;
  return entry->second;
}

glm::ivec2 Typesetter::reserve(glm::ivec2 size) {
  // The spare pixel keeps filtering from blending in a neighbouring glyph.
  const glm::ivec2 padded = size + 1;
  // Glyphs fill rows from left to right, and the next row starts below the tallest glyph of this
  // one.
  if (cursor_.x + padded.x > sheetSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (!sheet_ || cursor_.y + padded.y > sheetSide) startSheet();
  rowHeight_ = std::max(rowHeight_, padded.y);
  return std::exchange(cursor_, {cursor_.x + padded.x, cursor_.y});
}

/// The full sheet lives on for as long as this frame's painting needs it.
void Typesetter::startSheet() {
  // Otherwise old entries would keep the full sheet alive and split later text between two sheets,
  // and so into more batches.
  glyphs_.clear();
  cursor_ = {0, 0};
  rowHeight_ = 0;
  // White, and kept as how much of each pixel the letters cover, in a quarter of the room.
  sheet_ =
      std::make_shared<Texture>("letters", glm::ivec2(sheetSide), std::vector<std::uint8_t>(sheetSide * sheetSide));
}

}  // namespace vetla
