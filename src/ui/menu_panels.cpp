// The buttons that lead from one panel of the menu to another.

#include "platform/audio/audio.h"
#include "sound/sound_effects.h"
#include "ui/touch_buttons.h"

namespace vetla {

/// The word PLAY: it fades in, brings the other buttons with it, and leads to the choice of difficulty.
class fadeText : public Behaviour {
 public:
  Ref<ScreenPicture> text;
  float fadeTextSpeed = 1;
  bool buttonReady = false;
  Ref<soundEffectsMenu> ljudHolder;
  Ref<Object> difficultyMenu, Menu;
  Ref<Object> helpButton, quitButton, moreGamesButton;
  Picture buttonEffect;  ///< Flashes at the end of a fade.
  Picture playButton;
  bool scriptReady = false;  ///< Asks for another fade.

  SCENE_FIELDS(text, fadeTextSpeed, buttonReady, ljudHolder, difficultyMenu, Menu, helpButton, quitButton,
               moreGamesButton, buttonEffect, playButton, scriptReady)

  void start() override { fade_ = startRoutine(appear(0.05f)); }

  void update() override {
    if (buttonReady && text->touchesOn(TouchPhase::ended) > 0) openDifficultyMenu();
    // A panel that hides the menu ends the fade. It may come and go between two of the panels' checks, so PLAY that
    // is back without its fade begins a fresh one on its own.
    if (std::exchange(scriptReady, false) || (!buttonReady && !fade_.running())) fade_ = startRoutine(StartFade());
  }

 private:
  RoutineHandle fade_;

  void openDifficultyMenu() {
    buttonReady = false;
    ljudHolder->buttonClick();
    text->setAlpha(0);
    difficultyMenu->setActive(true);
    setActive({helpButton, quitButton, moreGamesButton, Menu}, false);
  }

  Routine StartFade() {
    text->picture = playButton;
    co_await appear(0.1f);
  }

  Routine appear(float flashSeconds) {
    co_await Fade(0, 1);
    buttonReady = true;
    text->picture = buttonEffect;
    setActive({helpButton, quitButton, moreGamesButton}, true);
    co_await seconds(flashSeconds);
    text->picture = playButton;
  }

  /// It stops halfway, where a screen picture is at its full strength.
  Routine Fade(float startLevel, float endLevel) {
    for (float p = 0; p < ScreenPicture::fullAlpha; p += deltaTime() * fadeTextSpeed) {
      text->setAlpha(glm::mix(startLevel, endLevel, p));
      co_await nextFrame();
    }
  }
};

/// Has PLAY fade in again after `Menu` has been open.
class checkIfEnabled : public Behaviour {
 public:
  Ref<Object> Menu;
  Ref<fadeText> playButton;

  SCENE_FIELDS(Menu, playButton)

  void update() override {
    if (Menu->active()) playButton->scriptReady = true;
  }
};

/// Undoes any pause that the scene before left behind.
class backToMenu : public Behaviour {
 public:
  void start() override {
    clock().timeScale = 1;
    audio().listenerVolume = 1;
  }
};

class ClickBackButton : public TouchButton {
 public:
  Ref<Object> Menu, difficultyMenu;
  Ref<soundEffectsMenu> ljudHolder;

  SCENE_FIELDS(Menu, difficultyMenu, ljudHolder)

 private:
  void onTouch() override {
    ljudHolder->buttonClick();
    difficultyMenu->setActive(false);
    Menu->setActive(true);
  }
};

/// It shifts to the right while it is held.
class ClickOptionButton : public ReleaseButton {
 public:
  Ref<Object> OptionsMenu, MenuButtons;

  MORE_SCENE_FIELDS(ReleaseButton, OptionsMenu, MenuButtons)

 private:
  static constexpr Vec3 atRest{-0.28f, -0.04f, 2}, held{-0.25f, -0.04f, 2};

  void onHeld(bool onPicture) override { object().setLocalPosition(onPicture ? held : atRest); }

  void onRelease() override {
    object().setLocalPosition(atRest);
    OptionsMenu->setActive(true);
    MenuButtons->setActive(false);
    buttonPressed = false;
  }
};

class ClickCloseButton : public TouchButton {
 public:
  Ref<Object> OptionsMenu, MenuButtons;
  Ref<ButtonClicks> ljudHolder;

  SCENE_FIELDS(OptionsMenu, MenuButtons, ljudHolder)

  ClickCloseButton() : TouchButton(TouchPhase::began) {}

 private:
  void onTouch() override {
    OptionsMenu->setActive(false);
    MenuButtons->setActive(true);
    ljudHolder->clickButton();
  }
};

/// The help takes the place of three of the menu's buttons.
class HelpButton : public TouchButton {
 public:
  Ref<Object> HelpMenu, playButton, quitButton, helpButton;
  Ref<soundEffectsMenu> ljudHolder;

  SCENE_FIELDS(HelpMenu, playButton, quitButton, helpButton, ljudHolder)

 protected:
  void showHelp(bool shown) {
    ljudHolder->buttonClick();
    HelpMenu->setActive(shown);
    setActive({playButton, quitButton, helpButton}, !shown);
  }
};

class pressHelpButton : public HelpButton {
  void onTouch() override { showHelp(true); }
};

class pressBackButtonHelpmenu : public HelpButton {
  void onTouch() override { showHelp(false); }
};

/// Closes the help, and leaves it to PLAY's fade to bring the other buttons back.
class PressCloseButton : public HelpButton {
  void onTouch() override {
    ljudHolder->buttonClick();
    HelpMenu->setActive(false);
    auto& play = playButton->get<fadeText>();
    play.buttonReady = false;
    play.scriptReady = true;
    playButton->setActive(true);
  }
};

/// The trap that lies in the menu for whoever can't leave it alone.
class clickBeartrapMenu : public TouchButton {
 public:
  Ref<Object> beartrapOpen, beartrapClose;
  Ref<ButtonClicks> SoundHolder;
  bool beartrapOK = false;

  SCENE_FIELDS(beartrapOpen, beartrapClose, SoundHolder, beartrapOK)

  clickBeartrapMenu() : TouchButton(TouchPhase::began) {}

 private:
  void onTouch() override {
    if (std::exchange(beartrapOK, true)) return;
    beartrapClose->setActive(true);
    SoundHolder->beartrap();
    beartrapOpen->setActive(false);
  }
};

REGISTER_COMPONENTS(fadeText, checkIfEnabled, backToMenu, ClickBackButton, ClickOptionButton, ClickCloseButton,
                    pressHelpButton, pressBackButtonHelpmenu, PressCloseButton, clickBeartrapMenu)

}  // namespace vetla
