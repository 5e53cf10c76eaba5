/*
 * Alternates a portrait between two pictures in rounds of 20 seconds, each run by a routine that
 * sets `headMove` at its end to have update() start the next.
 */
#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// A portrait that looks the other way every ten seconds.
class movHead : public Behaviour {
 public:
  Picture headR, headL;
  Ref<ScreenPicture> head;
  bool headMove = false;

  SCENE_FIELDS(headR, headL, head, headMove)

  void start() override {
    head->picture = headR;
    startRoutine(lookAwayAndBack());
  }

  void update() override {
    // Clears the request as it reads it, so each finished round starts one new routine.
    if (std::exchange(headMove, false)) startRoutine(lookAwayAndBack());
  }

 private:
  Routine lookAwayAndBack() {
    constexpr float stareSeconds = 10;
    co_await seconds(stareSeconds);
    head->picture = headL;
    co_await seconds(stareSeconds);
    head->picture = headR;
    headMove = true;
  }
};

REGISTER_COMPONENTS(movHead)

}  // namespace vetla
