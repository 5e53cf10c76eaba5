#pragma once

#include <optional>
#include <vector>

#include "platform/gui/screen_picture.h"
#include "platform/input/touch.h"

namespace vetla {

/// While it is live, a thumb that comes down on its ring gives the movement axes.
class TouchStick : public Component {
 public:
  Ref<ScreenPicture> ring;

  SCENE_FIELDS(ring)

 private:
  void onEnable() override;
  void onDisable() override;
};

/// While one is live, any finger that is not on the stick gives the look axes.
class TouchSwipe : public Component {
  void onEnable() override;
  void onDisable() override;
};

/// On a panel: while one is live, the mouse is a finger again and nothing looks around.
class FreesPointer : public Component {
  void onEnable() override;
  void onDisable() override;
};

/// Turns touches into the four axes.
class TouchControls {
 public:
  /// A swipe across the height of the screen gives this much of each look axis, summed over time.
  static constexpr Vec2 lookPerScreenHeight{0.7f, 1.2f};

  explicit TouchControls(Engine& engine) : engine_(engine) {}

  Vec2 move() const { return move_; }
  Vec2 look() const { return look_; }
  /// The ring of the live stick, if there is one.
  std::optional<Rect> stickRect() const;
  bool looking() const;

  // What stands in for fingers on a desktop.
  Vec2 keyboardMove{0};
  Vec2 mouseSwipe{0};  ///< In screen heights, since the last frame.

  void update(const std::vector<Touch>& touches);

 private:
  friend class FreesPointer;
  friend class TouchStick;
  friend class TouchSwipe;

  Vec2 stickDeflection(const std::vector<Touch>& touches);

  Engine& engine_;
  Ref<TouchStick> stick_;
  int swipeAreas_ = 0, panels_ = 0;
  std::optional<int> stickFinger_;
  Vec2 move_{0}, look_{0};
};

}  // namespace vetla
