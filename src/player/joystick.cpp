/*
 * Turns touches on the left-hand control into a `position` for movement, and starts and stops the
 * footsteps along the way. Each frame `update` ages the tap count, lets a new finger latch,
 * follows the held one and finally applies the dead zone. Pads share a list kept by the engine,
 * through which a pad that latches a finger makes the others let go of it.
 */
#include "player/joystick.h"

#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "player/footsteps.h"

namespace vetla {

void Joystick::start() {
  footstepScriptHolder = scene().find("Main Camera")->get<Footsteps>();
  gui = get<ScreenPicture>();
  object().setPosition({0, 0, object().position().z});
  layOut();

  auto& pads = engine().lasting<AllPads>().joysticks;
  // The list outlives a single pad, so empty references are cleared out before this one joins.
  std::erase(pads, Ref<Joystick>());
  pads.emplace_back(this);
}

void Joystick::layOut() {
  laidOutFor_ = engine().screenSize();
  const float side = 0.13f * laidOutFor_.x;
  defaultRect = {0.09f * laidOutFor_.x, 0.13f * laidOutFor_.y, side, side};
  gui->pixelInset = joystickRing->pixelInset = defaultRect;
  if (touchPad) {
    // Without a picture, the zone set in the scene stays in force.
    if (gui->picture) touchZone = defaultRect;
    return;
  }
  guiTouchOffset = defaultRect.size() / 2.0f;
  guiCenter = defaultRect.center();
  guiBoundary = {defaultRect.corner() - guiTouchOffset, defaultRect.corner() + guiTouchOffset};
}

void Joystick::Disable() { object().setActive(false); }

void Joystick::ResetJoystick() {
  // This runs every frame while nothing touches the screen; the flag lets only the first call
  // after walking stop the footsteps.
  if (!std::exchange(havestopped, true)) footstepScriptHolder->stopwalk();
  gui->pixelInset = defaultRect;
  lastFingerId = noFinger;
  position = fingerDownPos = Vec2(0);
  if (touchPad) gui->setAlpha(0.025f);
}

void Joystick::LatchedFinger(int fingerId) {
  if (lastFingerId == fingerId) ResetJoystick();
}

bool Joystick::doubleTapped() const { return tapCount >= 2 && countedLastFrame(); }

// True if the last update was in this frame or the one before, so the answer does not depend on
// whether the caller runs before or after `update`. Counted in frame 8, it holds through frame 9
// and fails in 10.
bool Joystick::countedLastFrame() const { return countedInFrame_ + 1 >= clock().frame; }

void Joystick::update() {
  if (laidOutFor_ != engine().screenSize()) layOut();
  if (!countedLastFrame()) {
    tapCount = 0;
    tapTimeWindow = 0;
  }
  countedInFrame_ = clock().frame;

  if (tapTimeWindow > 0) {
    tapTimeWindow -= deltaTime();
    footstepScriptHolder->walk();
    havestopped = false;
  } else {
    tapCount = 0;
  }

  if (input().touches().empty()) ResetJoystick();
  for (const Touch& touch : input().touches()) {
    const bool onPad = touchPad ? touchZone.contains(touch.position) : gui->hitTest(touch.position);
    // Latching comes first, so a new finger already moves the pad in the frame it lands.
    if (onPad && touch.fingerId != lastFingerId) latch(touch);
    if (touch.fingerId == lastFingerId) follow(touch);
  }

  // At rest the picture's middle lies on `guiCenter`, giving 0. With an offset of 65, a shift of
  // 32.5 to the right gives 0.5.
  if (!touchPad) position = (gui->rect().corner() + guiTouchOffset - guiCenter) / guiTouchOffset;
  applyDeadZone();
}

void Joystick::latch(const Touch& touch) {
  if (touchPad) {
    gui->setAlpha(0.15f);
    fingerDownPos = touch.position;
    fingerDownTime = float(clock().time);
  }
  lastFingerId = touch.fingerId;
  // A second latch while the window is open raises the count to 2; a later one starts again from
  // 1. The window is not extended by further taps.
  if (tapTimeWindow > 0) {
    ++tapCount;
  } else {
    tapCount = 1;
    tapTimeWindow = tapTimeDelta;
  }
  for (const Ref<Joystick>& pad : engine().lasting<AllPads>().joysticks)
    if (pad && pad.get() != this) pad->LatchedFinger(touch.fingerId);
}

void Joystick::follow(const Touch& touch) {
  tapCount = std::max(tapCount, touch.tapCount);
  if (touchPad) {
    position = glm::clamp((touch.position - fingerDownPos) / (touchZone.size() / 2.0f), -1.0f, 1.0f);
  } else {
    // Scales the screen coordinate, not the travel: on a screen 1000 wide the corner rests at x 90
    // and may move between 27.25 and 168.95.
    constexpr float reach = 1.09f;
    footstepScriptHolder->walk();
    const Vec2 lowest{guiBoundary.min.x * reach, guiBoundary.min.y};
    const Vec2 corner = glm::clamp(touch.position - guiTouchOffset, lowest, guiBoundary.max * reach);
    gui->pixelInset = Rect{corner.x, corner.y, defaultRect.width, defaultRect.height};
  }
  // Comes last, so that the reset overrides the movement just worked out.
  if (touch.lifted()) ResetJoystick();
}

void Joystick::applyDeadZone() {
  for (const int axis : {0, 1}) {
    // With a dead zone of 0.2, -0.6 stays -0.6, or becomes -0.4 / 0.8 = -0.5 when normalizing,
    // which lets the value grow from 0 at the zone's edge instead of jumping.
    const float beyond = std::abs(position[axis]) - deadZone[axis];
    if (beyond < 0)
      position[axis] = 0;
    else if (normalize)
      position[axis] = glm::sign(position[axis]) * beyond / (1 - deadZone[axis]);
  }
}

REGISTER_COMPONENTS(Joystick)

}  // namespace vetla
