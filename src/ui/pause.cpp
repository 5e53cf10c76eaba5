// The option panel of the house.

#include <array>
#include <vector>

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
    optionButton->setActive(!paused);
    soundHolder->buttonClick();
  }

  std::array<Ref<Object>, 3> controls() const { return {joystick, crouchButton, bedButtons}; }
};

class clickOptionButtonIG : public PauseButton {
  friend class closeOptionMenuIG;

  /// What the pause hid. A control that a trap or a hiding place had taken away is not among them.
  std::vector<Ref<Object>> hidden;

  void onTouch() override {
    // Two fingers may press it in one frame, and the second would find the controls already hidden.
    if (!optionMenu->activeSelf()) {
      hidden.clear();
      for (const Ref<Object>& control : controls())
        if (control->activeSelf()) hidden.push_back(control);
      for (const Ref<Object>& control : hidden) control->setActive(false);
    }
    setPaused(true);
  }
};

class closeOptionMenuIG : public PauseButton {
  void onTouch() override {
    setPaused(false);
    storeSensitivity(engine());
    // The pause is taken on the button that it hides.
    clickOptionButtonIG* pause = optionButton->find<clickOptionButtonIG>();
    const std::array<Ref<Object>, 3> all = controls();
    for (const Ref<Object>& control : pause ? std::exchange(pause->hidden, {}) : std::vector(all.begin(), all.end()))
      control->setActive(true);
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
