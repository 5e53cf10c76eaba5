#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/input/touch.h"
#include "platform/render/painter.h"
#include "platform/scene/object.h"

namespace vetla {

/// The look of a slider's track or thumb.
struct GuiStyle {
  Optional<Picture> picture;
  Color color;
  float fixedWidth = 0;  ///< Of a thumb, in pixels; 0 is as wide as it is high.

  SCENE_FIELDS(picture, color, fixedWidth)
};

/// Controls that last for one frame, asked for in `Behaviour::onGui`. Unlike everywhere else, rectangles are in pixels
/// from the screen's top left corner.
class ImmediateGui {
 public:
  void picture(Rect where, const Picture& picture);
  void label(Rect where, std::string text);
  /// True in the frame in which it is clicked.
  bool button(Rect where, std::string text);
  /// The value, as the finger on it leaves it.
  float slider(Rect where, float value, float lowest, float highest, const GuiStyle& track, const GuiStyle& thumb);

 private:
  friend class Gui;

  struct Control {
    Ref<Object> owner;
    Rect rect;
    bool takesTouches = false;
    std::function<void(Painter&)> draw;
  };
  /// A finger that came down on a control.
  struct Hold {
    Vec2 origin;
    Touch touch;
  };

  Rect fromTop(Rect rect) const { return {rect.x, screen_.y - rect.y - rect.height, rect.width, rect.height}; }
  const Touch* fingerOn(Rect rect) const;
  TextStyle textStyle(Align align) const;

  Vec2 screen_{0};
  std::vector<Control> controls_;
  std::optional<Hold> hold_;
};

}  // namespace vetla
