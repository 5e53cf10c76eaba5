/*
 * Puts random touches on the screen beside the pilot's own. move() visits each finger: a raised
 * one may come down, one whose time is up lifts, and a dragging one moves on. A finger is down
 * exactly while its position holds a value, so position and input must change together.
 */
#include "soak/fingers.h"

#include <algorithm>

#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/widgets.h"
#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

namespace vetla {
namespace {

/// Those below it are the pilot's.
constexpr int firstFingerId = 10;

bool isButton(const Object& object) {
  if (const Button* button = object.find<Button>()) return button->showing();
  return object.find<ScreenPicture>() && object.find<Behaviour>();
}

}  // namespace

std::vector<Object*> showingButtons(Pilot& pilot) {
  const Gui& gui = pilot.engine().gui();
  std::vector<Object*> buttons = pilot.scene().allObjects();
  std::erase_if(buttons, [&](const Object* object) {
    return !object->active() || !isButton(*object) || gui.covers(*object) || !gui.rectOf(*object);
  });
  return buttons;
}

void StrayFingers::move() {
  const Clock& clock = pilot_.engine().clock();
  Input& input = pilot_.engine().input();
  for (Finger& finger : fingers_) {
    if (!finger.position) {
      // Each raised finger gets a share of the rate. At 6 touches a second and a frame of 0.05 s,
      // the draw from 0 to 3 must fall below 0.3, a chance of one in ten.
      if (random_.between(0.0f, float(fingers_.size())) < touchesPerSecond * clock.realDeltaTime) touch(finger);
    } else if (clock.realTime >= finger.liftTime) {
      finger.position.reset();
      input.fingerUp(idOf(finger));
    } else if (finger.speed != Vec2(0)) {
      input.fingerMove(idOf(finger), *finger.position += finger.speed * clock.realDeltaTime);
    }
  }
}

void StrayFingers::touch(Finger& finger) {
  Engine& engine = pilot_.engine();
  const auto anywhere = [&](float from) {
    const float x = random_.between(from, 1.0f);
    return engine.screenSize() * Vec2(x, random_.between(from, 1.0f));
  };
  // The speed is up to one screen a second either way. A lift time of 0 ends the touch at the next
  // move().
  finger = {anywhere(0), anywhere(-1), engine.clock().realTime + random_.oneOf<float>({0, 0, 0.05f, 0.2f, 1.5f})};
  if (random_.between(0, 3) > 0) {
    const std::vector<Object*> buttons = showingButtons(pilot_);
    const Object* button = buttons.empty() ? nullptr : random_.oneOf(buttons);
    // If they gave the game up at every chance, none would get far.
    if (button && (button->name() != "BackToMenuButton" || random_.between(0, 60) == 0))
      finger = {engine.gui().rectOf(*button)->center(), Vec2(0), finger.liftTime};
  }
  engine.input().fingerDown(idOf(finger), *finger.position);
}

// The rate goes to 0 first, so a later move() brings none down again. A second call finds no
// positions and does nothing.
void StrayFingers::liftAll() {
  touchesPerSecond = 0;
  for (Finger& finger : fingers_)
    if (std::exchange(finger.position, std::nullopt)) pilot_.engine().input().fingerUp(idOf(finger));
}

// Works from the finger's place in the array, so it must be given the element itself and not a
// copy.
int StrayFingers::idOf(const Finger& finger) const { return firstFingerId + int(&finger - fingers_.data()); }

}  // namespace vetla
