#pragma once

#include <optional>
#include <vector>

#include "platform/scene/call.h"

namespace vetla {

/// The root of a tree of widgets, which are drawn in the tree's order. Canvases and screen pictures lie over each other
/// by their objects' z. Lengths below it are in its own units, which grow and shrink with the screen.
/// One inside another is laid out like any widget, but is a layer of its own.
class Canvas : public Component {
 public:
  static constexpr Vec2 usualSize{960, 720};

  Vec2 referenceSize = usualSize;  ///< This much is always on the screen; a wider or taller screen shows more.
  bool modal = false;              ///< Nothing under it can be touched, and the mouse is a finger.
  std::vector<Call> onMissed;      ///< When a finger on a modal canvas finds nothing to press.

  SCENE_FIELDS(within(referenceSize, 1, 100000), modal, onMissed)
  SCENE_METHODS(&Canvas::open, &Canvas::close)

  // For a panel whose components must go on working while it is out of sight.
  void open() { setEnabled(true); }
  void close() { setEnabled(false); }

 private:
  void onEnable() override;
  void onDisable() override;
};

/// Where an object lies within its parent. An object without one fills its parent.
class Widget : public Component {
 public:
  Vec2 anchor{0.5f};          ///< A point of the parent, from 0 to 1 from its bottom left.
  std::optional<Vec2> pivot;  ///< The point of this that lies there; the same as `anchor` unless set.
  Vec2 offset{0};
  Vec2 size{0};  ///< 0 is the parent's width or height, and a negative length is that much less.

  SCENE_FIELDS(anchor, pivot, offset, size)
  SCENE_METHODS(&Widget::show, &Widget::hide)

  // For a button that opens or closes a panel.
  void show() { object().setActive(true); }
  void hide() { object().setActive(false); }
};

/// Makes its object the largest rectangle of one shape that fits where it lies, or the smallest that covers it.
class AspectFitter : public Component {
 public:
  float aspectRatio = 1;  ///< Width over height.
  bool covers = false;

  SCENE_FIELDS(aspectRatio, covers)
};

/// Lays its active children out one below the other from its top, or side by side about its middle.
class Stack : public Component {
 public:
  float spacing = 0;
  bool across = false;

  SCENE_FIELDS(spacing, across)

  /// Of the children that come before `end`, or of them all, in canvas units.
  float length(const Object* end = nullptr) const;
};

/// A window on a Stack that is taller than it, which a finger drags up and down.
class ScrollList : public Component {
 public:
  Ref<Stack> content;
  bool fromBottom = false;  ///< The content rests on the bottom of the window, and does not hang from its top.
  float scrolled = 0;       ///< How far the content has been dragged up from its place, in canvas units.

  SCENE_FIELDS(content, fromBottom, scrolled)

  void scrollBy(float units);

 private:
  float overhang() const;
};

/// Where a widget lies on the screen.
struct Placement {
  Rect rect;
  float pixelsPerUnit = 1;
  std::optional<Rect> clip;  ///< Nothing of it outside this is seen or touched.

  bool contains(Vec2 pixel) const { return rect.contains(pixel) && (!clip || clip->contains(pixel)); }
};

/// The pixels that a screen picture's lengths count in: the height of the largest rectangle of a canvas's usual shape
/// that the screen holds. It is the screen's height, unless the screen is narrower than that shape; so pictures and
/// widgets grow and shrink together, and what fits a panel on one screen fits it on all.
float screenUnit(Vec2 screen);

/// The nearest canvas on or above the object, if any.
Canvas* canvasOf(const Object& object);
Placement placementOf(const Object& object);

}  // namespace vetla
