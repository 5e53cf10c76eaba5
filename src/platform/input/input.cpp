/*
 * Queues finger events as they arrive and turns them, once a frame, into a steady list of touches.
 * The finger methods only append to `events_`; `beginFrame` ages `fingers_`, applies the queue to
 * it, copies the touches that the GUI does not take into `touches_`, and hands those to the
 * `TouchControls` that `axis` reads.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/input/touch_controls.h"

namespace vetla {

Input::Input(Engine& engine) : engine_(engine), controls_(std::make_unique<TouchControls>(engine)) {}

Input::~Input() = default;

float Input::axis(std::string_view name) const {
  if (name == "Horizontal") return controls_->move().x;
  if (name == "Vertical") return controls_->move().y;
  if (name == "Mouse X") return controls_->look().x;
  if (name == "Mouse Y") return controls_->look().y;
  return 0;
}

void Input::fingerDown(int fingerId, Vec2 position, int tapCount) {
  events_.push_back({.fingerId = fingerId, .position = position, .phase = TouchPhase::began, .tapCount = tapCount});
}

void Input::fingerMove(int fingerId, Vec2 position) {
  events_.push_back({.fingerId = fingerId, .position = position, .phase = TouchPhase::moved});
}

void Input::fingerUp(int fingerId) { events_.push_back({.fingerId = fingerId, .phase = TouchPhase::ended}); }

void Input::cancelTouches() {
  // A finger whose beginning is still queued is dropped unseen; only those already in `fingers_`
  // need an end.
  events_.clear();
  for (const Touch& touch : fingers_) events_.push_back({.fingerId = touch.fingerId, .phase = TouchPhase::canceled});
}

void Input::beginFrame() {
  // Lifted fingers have had their frame by now. They must go before the queue is applied, so that
  // the same id can begin again.
  std::erase_if(fingers_, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : fingers_) {
    touch.phase = TouchPhase::stationary;
    touch.deltaPosition = Vec2(0);
  }

  std::vector<Touch> waiting;
  for (const Touch& event : events_) {
    // Once one event of a finger waits, its later ones wait too, which keeps their order. A down
    // and an up queued together show as `began` in this frame and `ended` in the next.
    const bool mustWait = std::ranges::find(waiting, event.fingerId, &Touch::fingerId) != waiting.end();
    if (mustWait || !apply(event)) waiting.push_back(event);
  }
  events_ = std::move(waiting);

  touches_.clear();
  for (const Touch& touch : fingers_)
    if (!engine_.gui().takes(touch)) touches_.push_back(touch);
  controls_->update(touches_);
}

/// False if the finger has begun or ended in this frame already: each of those phases is seen for a whole frame.
bool Input::apply(const Touch& event) {
  const auto touch = std::ranges::find(fingers_, event.fingerId, &Touch::fingerId);
  if (touch == fingers_.end()) {
    if (event.phase == TouchPhase::began)
      fingers_.emplace_back(event).tapCount = event.tapCount > 0 ? event.tapCount : countTap(event.position);
    // A move or an end for a finger that is not down is used up without effect.
    return true;
  }
  if (touch->phase == TouchPhase::began || touch->lifted()) return false;

  if (event.lifted()) {
    touch->phase = event.phase;
  } else if (event.position != touch->position) {
    touch->phase = TouchPhase::moved;
    // Several moves in one frame add up, while `position` keeps the last.
    touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
  }
  return true;
}

int Input::countTap(Vec2 position) {
  constexpr float longestGap = 0.3f, farthestApart = 0.06f;
  const double now = engine_.clock().realTime;
  // On a screen 1000 pixels high, a tap 0.2 s after the last and 50 pixels away follows it, as the
  // limit is 60.
  const bool follows = now - lastTap_.time <= longestGap &&
                       glm::distance(position, lastTap_.position) <= farthestApart * engine_.screenSize().y;
  lastTap_ = {now, position, follows ? lastTap_.count + 1 : 1};
  return lastTap_.count;
}

}  // namespace vetla
