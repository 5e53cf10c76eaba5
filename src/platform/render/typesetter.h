#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/assets/texture.h"
#include "platform/render/painter.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace vetla {

/// Breaks text into lines, and keeps the letters on a picture, drawn at the very size at which they are shown.
class Typesetter {
 public:
  struct Letter {
    char32_t code;
    float x;  ///< From the start of its line.
  };
  struct Line {
    std::vector<Letter> letters;
    float width = 0;
  };
  struct Block {
    std::vector<Line> lines;
    float lineHeight = 0;
    float baseline = 0;  ///< Below the top of a line.

    Vec2 size() const;
  };
  struct Glyph {
    Picture sheet;
    Rect part;  ///< Of the sheet, from 0 to 1.
    Rect box;   ///< In pixels from the pen.
  };

  Typesetter();

  /// A width of 0 wraps nothing.
  Block layOut(std::string_view text, float wrapWidth, const TextStyle& style);
  /// Draws it on its sheet the first time it is asked for.
  const Glyph& glyph(char32_t code, const TextStyle& style);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };
  struct Face {
    std::unique_ptr<FT_FaceRec_, Closer> handle;
    int pixelSize = 0;
    std::map<char32_t, float> advances;  ///< In ems.
  };

  /// Leaves out the lines below `style.maxHeight`, and ends the last one kept with an ellipsis.
  void cutToHeight(Block& block, float wrapWidth, const TextStyle& style);
  Face& face(Font font);
  Face& faceFor(char32_t code, Font font);
  float advance(Face& face, char32_t code);
  glm::ivec2 reserve(glm::ivec2 size);
  void startSheet();

  std::unique_ptr<FT_LibraryRec_, Closer> library_;
  std::map<Font, Face> faces_;
  std::map<std::tuple<Font, int, char32_t>, Glyph> glyphs_;
  Picture sheet_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
};

}  // namespace vetla
