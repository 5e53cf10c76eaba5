// The menu's privacy panel.

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/net/net.h"
#include "platform/settings/settings.h"
#include "ui/touch_buttons.h"

namespace vetla {

namespace {

/// 1 is accepted, 0 is rejected.
constexpr std::string_view answerKey = "GDPRoption";

/// The panel takes the place of the menu's buttons.
struct ConsentPanel {
  Ref<Object> GDPRmenu, menuButtons, optionMenu;

  SCENE_FIELDS(GDPRmenu, menuButtons, optionMenu)

  void showPanel(bool shown) const {
    GDPRmenu->setActive(shown);
    setActive({menuButtons, optionMenu}, !shown);
  }
};

}  // namespace

class CheckingGDPR : public Behaviour, public ConsentPanel {
 public:
  SCENE_METHODS(&CheckingGDPR::AcceptGdprButton, &CheckingGDPR::RejectGdprButton)

  void start() override {
    showPanel(false);
    if (!settings().has(answerKey)) AcceptGdprButton();
  }

  void AcceptGdprButton() { answer(1); }
  void RejectGdprButton() { answer(0); }

 private:
  void answer(int stored) {
    showPanel(false);
    settings().setInt(answerKey, stored);
  }
};

class StartTheApp : public Behaviour, public ConsentPanel {
 public:
  void start() override { showPanel(settings().getInt(answerKey) == 0); }
};

class clickPrivacyOption : public TouchButton, public ConsentPanel {
  void onTouch() override { showPanel(true); }
};

class clickMoreInfo : public TouchButton {
  void onTouch() override { engine().net().openLink(engine().net().address("privacyDocument")); }
};

/// Tells the advert networks of an answer given in the menu, so that a change of mind counts.
class AdvertConsent : public Behaviour {
 public:
  SCENE_METHODS(&AdvertConsent::setConsent)

  void setConsent(bool accepted) {
    engine().adverts().setUserConsent(accepted);
    engine().adverts().setCcpaConsent(accepted);
  }
};

REGISTER_COMPONENTS(CheckingGDPR, StartTheApp, clickPrivacyOption, clickMoreInfo, AdvertConsent)

}  // namespace vetla
