#include "platform/input/touch_controls.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace vetla {
namespace {

/// Keeps the direction, and makes the larger part at most 1.
Vec2 limitDeflection(Vec2 deflection) {
  constexpr float deadZone = 0.08f;
  const float larger = std::max(std::abs(deflection.x), std::abs(deflection.y));
  if (larger < deadZone) return Vec2(0);
  deflection /= std::max(larger, 1.0f);
  // The player stands still when both axes are exactly equal.
  if (std::abs(deflection.x) == std::abs(deflection.y)) deflection.x *= 0.99f;
  return deflection;
}

}  // namespace

void TouchStick::onEnable() { engine().input().controls().stick_ = this; }

void TouchStick::onDisable() {
  Ref<TouchStick>& stick = engine().input().controls().stick_;
  if (stick.get() == this) stick = {};
}

void TouchSwipe::onEnable() { ++engine().input().controls().swipeAreas_; }
void TouchSwipe::onDisable() { --engine().input().controls().swipeAreas_; }

void FreesPointer::onEnable() { ++engine().input().controls().panels_; }
void FreesPointer::onDisable() { --engine().input().controls().panels_; }

std::optional<Rect> TouchControls::stickRect() const {
  if (!stick_ || !stick_->ring) return std::nullopt;
  return stick_->ring->rect();
}

bool TouchControls::looking() const {
  return swipeAreas_ > 0 && panels_ == 0 && engine_.clock().timeScale > 0 && !engine_.gui().topModal();
}

void TouchControls::update(const std::vector<Touch>& touches) {
  const Vec2 deflection = stickDeflection(touches);
  move_ = stick_ && !engine_.gui().topModal() ? limitDeflection(keyboardMove != Vec2(0) ? keyboardMove : deflection)
                                              : Vec2(0);

  Vec2 swipe = std::exchange(mouseSwipe, Vec2(0));
  for (const Touch& touch : touches)
    if (touch.fingerId != stickFinger_) swipe += touch.deltaPosition / engine_.screenSize().y;
  // A speed, because the game multiplies it by the frame time.
  const float frameTime = engine_.clock().realDeltaTime;
  look_ = looking() && frameTime > 0 ? swipe * lookPerScreenHeight / frameTime : Vec2(0);
}

/// A finger belongs to the stick until the frame after it is lifted, even if the stick is hidden meanwhile.
Vec2 TouchControls::stickDeflection(const std::vector<Touch>& touches) {
  const auto holdsStick = [this](const Touch& touch) {
    return touch.fingerId == stickFinger_ && touch.phase != TouchPhase::began;
  };
  auto thumb = std::ranges::find_if(touches, holdsStick);
  if (thumb == touches.end()) stickFinger_.reset();
  const std::optional<Rect> ring = stickRect();
  if (!ring) return Vec2(0);

  if (!stickFinger_) {
    // A thumb that rests there as the stick appears counts too, but not a swipe that passes over it.
    thumb = std::ranges::find_if(touches, [&](const Touch& touch) {
      return (touch.phase == TouchPhase::began || touch.phase == TouchPhase::stationary) &&
             glm::distance(touch.position, ring->center()) < ring->width * 0.9f;
    });
    if (thumb == touches.end()) return Vec2(0);
    stickFinger_ = thumb->fingerId;
  }
  return thumb->lifted() ? Vec2(0) : (thumb->position - ring->center()) / (ring->size() / 2.0f);
}

REGISTER_COMPONENTS(TouchStick, TouchSwipe, FreesPointer)

}  // namespace vetla
