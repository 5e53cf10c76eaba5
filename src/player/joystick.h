#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Footsteps;

/// The corners between which a stick's picture may move.
struct Boundary {
  Vec2 min{0}, max{0};
};

/// The pad under his left thumb. It holds one finger and counts its taps.
class Joystick : public Behaviour {
 public:
  static constexpr int noFinger = -1;
  static constexpr float tapTimeDelta = 0.3f;

  bool touchPad = false;  ///< A pad reports how far the finger has slid; a stick's picture follows the finger.
  Rect touchZone;
  Vec2 deadZone{0};
  bool normalize = false;
  Vec2 position{0};
  int tapCount = 0;
  int lastFingerId = noFinger;
  float tapTimeWindow = 0;
  Vec2 fingerDownPos{0};
  float fingerDownTime = 0;
  OptionalRef<ScreenPicture> gui;
  Rect defaultRect;
  Boundary guiBoundary;
  Vec2 guiTouchOffset{0}, guiCenter{0};
  bool havestopped = false;
  Ref<ScreenPicture> joystickRing;
  OptionalRef<Footsteps> footstepScriptHolder;

  SCENE_FIELDS(touchPad, touchZone, deadZone, normalize, position, tapCount, lastFingerId, tapTimeWindow, fingerDownPos,
               fingerDownTime, gui, defaultRect, guiTouchOffset, guiCenter, havestopped, joystickRing,
               footstepScriptHolder)

  void start() override;
  void Disable();
  void ResetJoystick();
  bool IsFingerDown() const { return lastFingerId != noFinger; }
  /// Two touches in quick succession, counted by a pad that is showing. A hidden pad counts nothing, and what it had
  /// counted when it was hidden is forgotten: it would otherwise stand for as long as the pad stays hidden.
  bool doubleTapped() const;
  /// Another pad has taken this finger.
  void LatchedFinger(int fingerId);
  void update() override;

 private:
  struct AllPads {
    std::vector<Ref<Joystick>> joysticks;
  };

  void layOut();
  void latch(const Touch& touch);
  void follow(const Touch& touch);
  void applyDeadZone();
  bool countedLastFrame() const;

  Vec2 laidOutFor_{0};
  std::uint64_t countedInFrame_ = 0;
};

}  // namespace vetla
