#pragma once

#include <optional>
#include <string>

#include "platform/assets/handles.h"
#include "platform/input/touch.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace vetla {

/// A picture, a text or both, centred on its object's x and y, which run from 0 to 1 across the screen from its bottom
/// left. A higher z is drawn on top. Lengths are in `screenUnit`s, which are screen heights unless the screen is
/// narrower than 4:3, so a shape is the same on every screen and keeps to the widgets around it.
class ScreenPicture : public Component {
 public:
  static constexpr float fullAlpha = 0.5f;

  Optional<Picture> picture;  ///< With neither picture nor text, a plain rectangle.
  Color color{1, 1, 1, fullAlpha};
  Vec2 size{0};  ///< 0 is the whole width or height of the screen.
  Vec2 offset{0};
  float fillAmount = 1;  ///< How much of it is drawn, from the left. Change it with `setFillAmount`.
  std::string text;
  Font font = Font::serif;
  float textSize = 0.05f;
  std::optional<Rect> pixelInset;  ///< If set, it lies here instead.
  std::string key;                 ///< On a desktop this key is a finger on it, while it shows.
  int keyTaps = 1;
  std::string keyLabel;  ///< What is shown, if not the key's name.

  SCENE_FIELDS(picture, color, size, offset, fillAmount, text, font, textSize, pixelInset, key, keyTaps, keyLabel)

  void setAlpha(float alpha) { color.a = alpha; }
  void setFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.0f, 1.0f); }
  /// In pixels.
  Rect rect() const;
  /// Never, while it lies under a modal canvas.
  bool hitTest(Vec2 pixel) const;
  /// How many of this frame's touches are in that phase, on this picture.
  int touchesOn(TouchPhase phase) const;
  /// How its text is drawn, in any colour.
  TextStyle textStyle() const;

  void draw(Painter& painter) const;

 private:
  void validate() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vetla
