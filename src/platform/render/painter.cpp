/*
 * Turns pictures, plain rectangles and text into triangles gathered in one `Painting`. Each shape
 * first goes through `beginShape`, which carries on the last batch or opens another, and then
 * appends its vertices and indices. The clip is state that applies to shapes begun after it is
 * set. `finish` hands over the result and drops the clip as well.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <utility>

#include "platform/render/typesetter.h"

namespace vetla {
namespace {

constexpr float faintest = 1 / 255.0f;

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  return a && b ? a->corner() == b->corner() && a->size() == b->size() : !a && !b;
}

/// `share` runs from 0 to 1 across the rectangle. A picture's top row comes first.
Painting::Vertex vertexAt(Vec2 share, Rect where, Rect part, Color color) {
  // Parts are measured from the bottom, while v counts down from the top row. A part of 0, 0, 1,
  // 0.5 gives v = 1 at the rectangle's lower edge and 0.5 at its upper one: the lower half of the
  // picture.
  const Vec2 uv = part.corner() + share * part.size();
  return {where.corner() + share * where.size(), {uv.x, 1 - uv.y}, color};
}

void turnAbout(Vec2 center, float degrees, std::span<Painting::Vertex> vertices) {
  const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
  // glm takes columns, so this turns counter-clockwise with y pointing up: at 90 degrees (1, 0)
  // goes to (0, 1).
  const glm::mat2 turn(cosine, sine, -sine, cosine);
  for (Painting::Vertex& vertex : vertices) vertex.position = center + turn * (vertex.position - center);
}

Rect overlap(Rect a, Rect b) {
  const Vec2 least = glm::max(a.corner(), b.corner()), most = glm::min(a.corner() + a.size(), b.corner() + b.size());
  // Rectangles that don't meet give a size of 0, not a negative one.
  const Vec2 size = glm::max(most - least, Vec2(0));
  return {least.x, least.y, size.x, size.y};
}

}  // namespace

// A single opaque rectangle has to cover the whole area. Two that cover it only between them don't
// count, so the answer errs towards drawing what lies beneath.
bool Painting::hides(Rect area) const {
  return std::ranges::any_of(opaque, [&](Rect rect) {
    return rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
           rect.y + rect.height >= area.y + area.height;
  });
}

Painter::Painter() : typesetter_(std::make_unique<Typesetter>()) {}

Painter::~Painter() = default;

void Painter::drawPicture(const Picture& picture, Rect where, const PictureStyle& style) {
  if (style.color.a < faintest || where.width == 0 || where.height == 0) return;
  // Picture pixels for each screen pixel: a picture 512 wide, drawn whole at a width of 256, gives
  // 2. The return above keeps zero sizes out of the division, and abs allows for negative ones.
  // The axis that shrinks less decides.
  const Vec2 shrink = picture ? glm::abs(picture->size() * style.part.size() / where.size()) : Vec2(1);
  beginShape(picture, std::min(shrink.x, shrink.y));
  const std::size_t first = painting_.vertices.size();
  if (style.cornerRadius > 0)
    addRoundedQuad(where, style);
  else
    addQuad(where, style.part, style.color);
  // The painting already holds other shapes, so only the vertices added by this call are turned.
  if (style.degrees != 0) turnAbout(where.center(), style.degrees, std::span(painting_.vertices).subspan(first));
  // Pictures are left out because their own pixels may let something through, and turned or
  // rounded shapes because they don't fill their rectangle.
  if (!picture && style.color.a >= 1 && style.cornerRadius == 0 && style.degrees == 0)
    painting_.opaque.push_back(clip_ ? overlap(where, *clip_) : where);
}

void Painter::drawText(std::string_view text, Rect where, const TextStyle& style) {
  constexpr float shadowDrop = 0.045f;  // In ems.
  constexpr float shadowAlpha = 0.85f;
  if (style.color.a < faintest) return;

  const Typesetter::Block block = typesetter_->layOut(text, where.width, style);
  const float indentShare = style.align == Align::left ? 0 : style.align == Align::center ? 0.5f : 1;
  const auto drawBlock = [&](Vec2 shift, Color color) {
    // With y pointing up, the block's top is half its height above the centre. Two lines of size
    // 20 are 50 high, so around a centre of 100 the first baseline is at 125 - 18.6 = 106.4 and
    // the next at 81.4.
    float baseline = where.center().y + block.size().y / 2 - block.baseline;
    for (const Typesetter::Line& line : block.lines) {
      const float left = where.x + (where.width - line.width) * indentShare;
      for (const Typesetter::Letter& letter : line.letters) {
        const Typesetter::Glyph& glyph = typesetter_->glyph(letter.code, style);
        if (!glyph.sheet) continue;
        // Glyphs land on whole pixels, so that their texels match the screen's one to one.
        const Vec2 corner = glm::round(Vec2(left + letter.x, baseline)) + shift + glyph.box.corner();
        beginShape(glyph.sheet, 1);
        addQuad({corner.x, corner.y, glyph.box.width, glyph.box.height}, glyph.part, color);
      }
      baseline -= block.lineHeight;
    }
  };
  // Drawn first, so that the letters lie over it. Rounding up keeps it at least a pixel away: size
  // 24 gives 1.08, and so 2 pixels right and down.
  if (style.shadow) drawBlock(Vec2(1, -1) * std::ceil(style.size * shadowDrop), {0, 0, 0, style.color.a * shadowAlpha});
  drawBlock(Vec2(0), style.color);
}

Vec2 Painter::measureText(std::string_view text, float wrapWidth, const TextStyle& style) {
  return typesetter_->layOut(text, wrapWidth, style).size();
}

Painting Painter::finish() {
  clip_.reset();
  return std::exchange(painting_, {});
}

void Painter::beginShape(const Picture& picture, float shrink) {
  constexpr float mostWithoutMipmaps = 1.7f;
  const bool shrunk = shrink > mostWithoutMipmaps;
  if (!painting_.batches.empty()) {
    const Painting::Batch& last = painting_.batches.back();
    // Only the last batch is compared, since joining an earlier one would change the order of
    // drawing.
    if (last.picture == picture && last.shrunk == shrunk && sameClip(last.clip, clip_)) return;
  }
  painting_.batches.push_back({picture, shrunk, clip_});
}

void Painter::addQuad(Rect where, Rect part, Color color) {
  const auto first = std::uint32_t(painting_.vertices.size());
  for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    painting_.vertices.push_back(vertexAt(share, where, part, color));
  addTriangle(first, first + 1, first + 2);
  addTriangle(first, first + 2, first + 3);
}

/// A fan, inside a rim one pixel wide that fades out to smooth the curves.
void Painter::addRoundedQuad(Rect where, const PictureStyle& style) {
  constexpr int stepsPerCorner = 10;
  constexpr std::uint32_t spokes = 4 * (stepsPerCorner + 1);
  // Limited to half the shorter side, so that the corners' pivots don't cross: at 100 by 40, a
  // radius of 30 becomes 20.
  const float radius = std::min({style.cornerRadius, where.width / 2, where.height / 2});
  // The same colour at alpha 0, so that the rim fades without drifting towards black.
  const Color clear{style.color.r, style.color.g, style.color.b, 0};
  const auto addVertex = [&](Vec2 fromCenter, Color color) {
    painting_.vertices.push_back(vertexAt(fromCenter / where.size() + 0.5f, where, style.part, color));
  };

  const auto center = std::uint32_t(painting_.vertices.size());
  addVertex(Vec2(0), style.color);
  float quarter = 0;
  // The corners go counter-clockwise from the top right, in step with the angle: the first sweeps
  // from 0 to 90 degrees, the next from 90 to 180.
  for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 pivot = corner * (where.size() / 2.0f - radius);
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float angle = (quarter + float(step) / stepsPerCorner) * std::numbers::pi_v<float> / 2;
      const Vec2 outward(std::cos(angle), std::sin(angle));
      addVertex(pivot + outward * (radius - 0.5f), style.color);
      addVertex(pivot + outward * (radius + 0.5f), clear);
    }
    ++quarter;
  }
  for (std::uint32_t spoke = 0; spoke < spokes; ++spoke) {
    // After the centre, each spoke has an inner vertex and then its clear outer one. The remainder
    // joins the last spoke to the first: with the centre at 0, spoke 43 runs from vertex 87 back
    // to vertex 1.
    const std::uint32_t inner = center + 1 + 2 * spoke, nextInner = center + 1 + 2 * ((spoke + 1) % spokes);
    addTriangle(center, inner, nextInner);
    addTriangle(inner, inner + 1, nextInner + 1);
    addTriangle(inner, nextInner + 1, nextInner);
  }
}

void Painter::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  painting_.indices.insert(painting_.indices.end(), {a, b, c});
  // Needs a batch that is already open, as back() on an empty list is undefined.
  painting_.batches.back().indexCount += 3;
}

}  // namespace vetla
