// The ways out of the menu: into the house, to the chat, to the store, and out of the game.

#include "platform/app/engine.h"
#include "platform/gui/widgets.h"
#include "platform/net/net.h"
#include "services/durl.h"
#include "sound/sound_effects.h"
#include "ui/touch_buttons.h"

namespace vetla {
namespace {

// String literals, so the view kept in `Opener` stays valid however long the engine holds it.
constexpr std::string_view byPlay = "PlayButton", byQuit = "QuitButton";

/// Which button opened the rate-us panel. Both hear its answers, and only the opener acts.
std::string_view& nameofButt(Engine& engine) {
  // A type local to this function gives the name a slot of its own in the engine, which both
  // buttons reach without a reference to each other.
  struct Opener {
    std::string_view name;
  };
  return engine.lasting<Opener>().name;
}

/// Without a configuration there are no links and no adverts, and the menu works all the same.
void ask(Engine& engine, void (DURL::*request)()) {
  // Taking the request as a member pointer lets one null check serve every request without
  // arguments. FakeCall() passes an argument, so it makes the check itself.
  if (const Ref<DURL> configuration = DURL::instance(engine)) (*configuration.*request)();
}

}  // namespace

// PLAY opens the rate-us panel first; either answer then leads to the loading panel.
class ClickPlayButton : public Behaviour {
 public:
  Ref<Object> loadingPanel, RateUsPannel, allButtons, background;
  Ref<ButtonClicks> ljudHolder;
  bool buttonPressed = false;

  SCENE_FIELDS(loadingPanel, RateUsPannel, allButtons, background, ljudHolder, buttonPressed)
  SCENE_METHODS(&ClickPlayButton::playButton, &ClickPlayButton::rateus5stars, &ClickPlayButton::nothanks,
                &ClickPlayButton::moreGames, &ClickPlayButton::FakeCall)

  void playButton() {
    ljudHolder->clickButton();
    nameofButt(engine()) = byPlay;
    RateUsPannel->setActive(true);
    ask(engine(), &DURL::ShowPromo);
  }

  void rateus5stars() {
    if (nameofButt(engine()) != byPlay) return;
    ask(engine(), &DURL::RateUs);
    showLoadingPanel();
  }

  void nothanks() {
    // Comes before the opener check, so a "no thanks" to the quit button's panel asks for the
    // advert as well.
    requestInterstitial(engine());
    if (nameofButt(engine()) == byPlay) showLoadingPanel();
  }

  void moreGames() { ask(engine(), &DURL::moreGames); }

  void FakeCall() {
    scene().requestLoad("FakeCall");
    if (const Ref<DURL> configuration = DURL::instance(engine())) configuration->showBanner(false);
  }

 private:
  void showLoadingPanel() {
    buttonPressed = false;
    setActive({RateUsPannel, allButtons, background}, false);
    loadingPanel->setActive(true);
  }
};

/// Enters the house, if the network is there.
class ClickContinueButton : public Behaviour {
 public:
  Ref<Text> LoadingScreen;
  Ref<Object> button;
  Ref<ButtonClicks> ljudHolder;

  SCENE_FIELDS(LoadingScreen, button, ljudHolder)
  SCENE_METHODS(&ClickContinueButton::continueButton, &ClickContinueButton::loadScene)

  void continueButton() {
    constexpr float secondsToReadIt = 0.3f;
    // Shown before the network check because both outcomes write their message on it.
    LoadingScreen->object().setActive(true);
    if (!engine().net().reachable()) {
      LoadingScreen->text = "your internet connection seems to be unavailable, Please activate it to continue playing!";
      // The button is still active here, so the player can try again once the network is back.
      return;
    }
    // Hidden before the delay begins, so it is out of the way for the 0.3 seconds until the load.
    object().setActive(false);
    ljudHolder->clickButton();
    LoadingScreen->text = "LOADING...";
    callAfter(secondsToReadIt, [this] { loadScene(); });
  }

  void loadScene() {
    scene().requestLoad("Scene");
    // The scene can also call this method directly. Dropping the delayed call then keeps it from
    // requesting the load a second time.
    cancelCalls();
    button->setActive(false);
  }
};

// Only swaps the buttons for the loading screen; it requests no load itself.
class ClickContinueButton2 : public TouchButton {
 public:
  Ref<Object> LoadingScreen, allButtons;
  Ref<ButtonClicks> ljudHolder;

  SCENE_FIELDS(LoadingScreen, allButtons, ljudHolder)

 private:
  void onTouch() override {
    LoadingScreen->setActive(true);
    allButtons->setActive(false);
    ljudHolder->clickButton();
  }
};

class ClickMoregamesButton : public ReleaseButton {
  void onRelease() override {
    ask(engine(), &DURL::moreGames);
    // Follows at once here, whereas clickQuitButton puts letGo() off until its panel is answered.
    letGo();
  }
};

/// Asks for a rating first.
class clickQuitButton : public ReleaseButton {
 public:
  Ref<Object> RateUsPannel;

  MORE_SCENE_FIELDS(ReleaseButton, RateUsPannel)
  SCENE_METHODS(&clickQuitButton::rateus5stars, &clickQuitButton::nothanks)

  void rateus5stars() {
    // The rating has to be asked for before nothanks() requests the quit. That method checks the
    // opener for itself, so it can be called either way.
    if (nameofButt(engine()) == byQuit) ask(engine(), &DURL::RateUs);
    nothanks();
  }

  void nothanks() {
    if (nameofButt(engine()) != byQuit) return;
    RateUsPannel->setActive(false);
    letGo();
    engine().requestQuit();
  }

 private:
  void onRelease() override {
    RateUsPannel->setActive(true);
    // Replaces whatever name PLAY left, so from here on ClickPlayButton ignores the rating answer
    // and shows no loading panel.
    nameofButt(engine()) = byQuit;
  }
};

// Quits at once, without the rate-us panel or the opener's name.
class QuitApp : public TouchButton {
 public:
  Ref<soundEffectsMenu> ljudHolder;

  SCENE_FIELDS(ljudHolder)

 private:
  void onTouch() override {
    ljudHolder->buttonClick();
    engine().requestQuit();
  }
};

REGISTER_COMPONENTS(ClickPlayButton, ClickContinueButton, ClickContinueButton2, ClickMoregamesButton, clickQuitButton,
                    QuitApp)

}  // namespace vetla
