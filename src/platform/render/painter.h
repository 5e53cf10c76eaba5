#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/math.h"

namespace vetla {

class Typesetter;

enum class Font { serif, serifBold, serifItalic, sans, sansBold };
constexpr auto namesOf(Font) { return "serif, serifBold, serifItalic, sans, sansBold"; }

enum class Align { left, center, right };
constexpr auto namesOf(Align) { return "left, center, right"; }

struct PictureStyle {
  Color color;
  Rect part{0, 0, 1, 1};  ///< Of the picture, from its bottom left.
  float degrees = 0;      ///< Counter-clockwise about its centre.
  float cornerRadius = 0;
};

struct TextStyle {
  Font font = Font::serif;
  float size = 24;  ///< In pixels.
  Color color;
  Align align = Align::center;
  bool shadow = false;
  float maxHeight =
      0;  ///< In pixels; 0 is no limit. Lines below it are left out, and an ellipsis ends the last one kept.
};

/// Flat triangles in the order they are drawn, gathered into as few batches as that allows.
struct Painting {
  struct Vertex {
    Vec2 position, uv;
    Color color;
  };
  struct Batch {
    Picture picture;
    bool shrunk = false;  ///< Drawn so small that it needs mipmaps.
    std::optional<Rect> clip;
    int indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  /// Plain rectangles that nothing shows through, as far as their clips let them reach.
  std::vector<Rect> opaque;

  /// Whether it hides every pixel of the rectangle, so that what lies under it needn't be drawn.
  bool hides(Rect area) const;
};

/// Draws flat things over the world, each on top of those before it. Rectangles are in pixels.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Without a picture, a plain rectangle.
  void drawPicture(const Picture& picture, Rect where, const PictureStyle& style = {});
  /// UTF-8, wrapped to the rectangle's width and centred in its height.
  void drawText(std::string_view text, Rect where, const TextStyle& style);
  /// Needs no GL context.
  Vec2 measureText(std::string_view text, float wrapWidth, const TextStyle& style);
  void setClip(std::optional<Rect> clip) { clip_ = clip; }

  /// Hands over all that has been painted, and starts afresh.
  Painting finish();

 private:
  void beginShape(const Picture& picture, float shrink);
  void addQuad(Rect where, Rect part, Color color);
  void addRoundedQuad(Rect where, const PictureStyle& style);
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  std::unique_ptr<Typesetter> typesetter_;
  std::optional<Rect> clip_;
  Painting painting_;
};

}  // namespace vetla
