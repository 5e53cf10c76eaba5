/*
 * Works out where each interface object lies on the screen, in pixels, by walking from it up to
 * its canvas and laying out each level inside the one above. Nothing is cached, so every query
 * reflects the current sizes, children and scroll. Sizes and offsets are held in units, which the
 * canvas's scale turns into pixels. Y grows upwards, so a rectangle's corner is its lower left.
 */
#include "platform/gui/canvas.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

Rect rectAt(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

// Rectangles that don't meet give a size of zero, not a negative one.
Rect overlap(Rect a, Rect b) {
  const Vec2 low = glm::max(a.corner(), b.corner());
  return rectAt(low, glm::max(glm::min(a.corner() + a.size(), b.corner() + b.size()) - low, 0.0f));
}

Placement wholeScreen(const Object& object, Vec2 screen) {
  const Canvas* canvas = object.find<Canvas>();
  const Vec2 scale = canvas ? screen / canvas->referenceSize : Vec2(1);
  return {rectAt(Vec2(0), screen), std::min(scale.x, scale.y)};
}

// A size of zero or less is relative to the parent: -20 at 2 pixels a unit in a parent 800 wide
// gives 760. Without a pivot the anchor serves as one, so anchor 1 lines up the far edges.
Rect anchored(const Widget& widget, Rect parent, float pixelsPerUnit) {
  Vec2 size = widget.size * pixelsPerUnit;
  for (const int axis : {0, 1})
    if (size[axis] <= 0) size[axis] += parent.size()[axis];
  const Vec2 pin = parent.corner() + parent.size() * widget.anchor + widget.offset * pixelsPerUnit;
  return rectAt(pin - size * widget.pivot.value_or(widget.anchor), size);
}

Rect stacked(Rect rect, const Object& child, const Stack& stack, const Placement& parent) {
  const float before = stack.length(&child) * parent.pixelsPerUnit;
  if (stack.across)
    rect.x = parent.rect.center().x - stack.length() * parent.pixelsPerUnit / 2 + before;
  else
    rect.y = parent.rect.y + parent.rect.height - before - rect.height;
  return rect;
}

// A 200 by 100 rectangle with ratio 1 becomes 200 by 200 if it covers, otherwise 100 by 100, about
// the same centre.
Rect fitted(Rect rect, const AspectFitter& fitter) {
  const float widthAtFullHeight = rect.height * fitter.aspectRatio;
  const float width = fitter.covers ? std::max(rect.width, widthAtFullHeight) : std::min(rect.width, widthAtFullHeight);
  const Vec2 size{width, width / fitter.aspectRatio};
  return rectAt(rect.center() - size / 2.0f, size);
}

}  // namespace

void Canvas::onEnable() { engine().gui().canvases_.push_back(this); }

void Canvas::onDisable() { std::erase(engine().gui().canvases_, this); }

// With sizes 30 and 50 and spacing 10, the second child begins at 40 and the whole is 90, without
// the last gap.
float Stack::length(const Object* end) const {
  float total = 0;
  for (const Object* child : object().children()) {
    if (child == end) return total;
    if (const Widget* widget = child->activeSelf() ? child->find<Widget>() : nullptr)
      total += (across ? widget->size.x : widget->size.y) + spacing;
  }
  return std::max(total - spacing, 0.0f);
}

void ScrollList::scrollBy(float units) {
  // Positive scrolling moves the content up, so a list that rests at its bottom ranges from
  // -overhang to 0.
  const float lowest = fromBottom ? -overhang() : 0;
  scrolled = glm::clamp(scrolled + units, lowest, lowest + overhang());
}

float ScrollList::overhang() const {
  const Placement window = placementOf(object());
  return std::max(content->length() - window.rect.height / window.pixelsPerUnit, 0.0f);
}

float screenUnit(Vec2 screen) { return std::min(screen.y, screen.x * Canvas::usualSize.y / Canvas::usualSize.x); }

Canvas* canvasOf(const Object& object) {
  for (const Object* above = &object; above; above = above->parent())
    if (auto* canvas = above->find<Canvas>()) return canvas;
  return nullptr;
}

// The steps build on each other: the fitter needs the stacked place, and scrolling shifts the
// result. Descendants inherit the clip, narrowed by each list around them.
Placement placementOf(const Object& object) {
  const Object* parent = object.parent() && canvasOf(*object.parent()) ? object.parent() : nullptr;
  const Placement around = parent ? placementOf(*parent) : wholeScreen(object, object.scene().engine().screenSize());
  Placement placement = around;
  if (const auto* widget = object.find<Widget>()) placement.rect = anchored(*widget, around.rect, around.pixelsPerUnit);
  if (const auto* stack = parent ? parent->find<Stack>() : nullptr)
    placement.rect = stacked(placement.rect, object, *stack, around);
  if (const auto* fitter = object.find<AspectFitter>()) placement.rect = fitted(placement.rect, *fitter);
  if (const auto* list = parent ? parent->find<ScrollList>() : nullptr) {
    placement.rect.y += list->scrolled * around.pixelsPerUnit;
    placement.clip = overlap(around.rect, around.clip.value_or(around.rect));
  }
  return placement;
}

REGISTER_COMPONENTS(Canvas, Widget, AspectFitter, Stack, ScrollList)

}  // namespace vetla
