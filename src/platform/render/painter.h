#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/handles.h"
#include "platform/scene/math.h"

namespace vetla {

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
};

/// Draws flat things over the world, each on top of those before it. Rectangles are in pixels.
class Painter {
 public:
  /// Without a picture, a plain rectangle.
  void drawPicture(const Picture& picture, Rect where, const PictureStyle& style = {});
  /// UTF-8, wrapped to the rectangle's width and centred in its height.
  void drawText(std::string_view text, Rect where, const TextStyle& style);
  /// Needs no GL context.
  Vec2 measureText(std::string_view text, float wrapWidth, const TextStyle& style);
  void setClip(std::optional<Rect> clip);
};

}  // namespace vetla
