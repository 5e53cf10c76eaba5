// The option panel of the house.

#include "flow/game_over.h"
#include "platform/app/engine.h"
#include "platform/settings/settings.h"
#include "services/durl.h"
#include "services/rewards.h"
#include "services/skin_locks.h"
#include "sound/ambience.h"
#include "ui/sensitivity.h"
#include "ui/touch_buttons.h"

namespace vetla {
namespace {

void storeSensitivity(Engine& engine) {
  engine.settings().setInt(saveSensitivityData::key, int(saveSensitivityData::sliderValue(engine)));
}

}  // namespace

/// The panel takes the place of the controls, and the game stands still behind it.
class PauseButton : public TouchButton {
 public:
  Ref<Object> optionMenu, optionButton, joystick, crouchButton, bedButtons;
  Ref<backgroundSound> soundHolder;

  SCENE_FIELDS(optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder)

 protected:
  void setPaused(bool paused) {
    clock().timeScale = paused ? 0 : 1;
    optionMenu->setActive(paused);
    setActive({optionButton, joystick, crouchButton, bedButtons}, !paused);
    soundHolder->buttonClick();
  }
};

class clickOptionButtonIG : public PauseButton {
  void onTouch() override { setPaused(true); }
};

class closeOptionMenuIG : public PauseButton {
  void onTouch() override {
    setPaused(false);
    storeSensitivity(engine());
  }
};

/// The same for a screen with other controls on it.
class SilentPauseButton : public TouchButton {
 public:
  Ref<Object> optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider;

  SCENE_FIELDS(optionMenu, joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider)

 protected:
  void setPaused(bool paused) {
    optionMenu->setActive(paused);
    setActive({joystick, joystickRing, mapButton, swordButton, allapapperslappar, pianoCollider}, !paused);
    clock().timeScale = paused ? 0 : 1;
  }
};

class PressOptionButton : public SilentPauseButton {
  void onTouch() override { setPaused(true); }
};

class CloseOptionButton : public SilentPauseButton {
  void onTouch() override { setPaused(false); }
};

/// Gives up the game.
class BackToMenu : public TouchButton {
 public:
  Ref<backgroundSound> soundHolder;
  Ref<FetchTheAds> gameController;
  bool buttonClicked = false;

  SCENE_FIELDS(soundHolder, gameController, buttonClicked)

 private:
  void onTouch() override {
    if (std::exchange(buttonClicked, true)) return;
    storeSensitivity(engine());
    soundHolder->buttonClick();
    gameController->toMainMenu();
    switchVideoButton(engine(), false);
    requestInterstitial(engine());
    if (const Ref<CountdownButton> countdown = CountdownButton::instance(engine())) countdown->object().destroy();
  }
};

REGISTER_COMPONENTS(clickOptionButtonIG, closeOptionMenuIG, PressOptionButton, CloseOptionButton, BackToMenu)

}  // namespace vetla
