/*
 * Trades watched adverts for hints and for a timed look through a camera. ShowRewardAds() goes to
 * rewardedVideoAds, whose CompleteMethod() hears the outcome and calls giveHint() if the video was
 * completed. trackVetla() shows an interstitial instead, and its closing starts the view and the
 * countdown. The two components find each other through instanceOf, so each lookup is tested
 * before use.
 */
#include "services/rewards.h"

#include "platform/adverts/adverts.h"
#include "platform/app/log.h"
#include "platform/gui/widgets.h"
#include "platform/net/net.h"
#include "platform/settings/settings.h"
#include "services/persistent.h"

namespace vetla {

namespace {

constexpr std::string_view nextHintKey = "rewardedHint";
constexpr std::string_view cameraButtonHolderTag = "etlaCamera";
constexpr float viewSeconds = 10;
constexpr float tooNearToWatch = 4;

}  // namespace

Ref<rewardManager> rewardManager::Instance(Engine& engine) { return instanceOf<rewardManager>(engine); }

void rewardManager::validate() {
  if (allHintsImages.empty()) throw ContentError("list at least one hint in `allHintsImages`");
}

void rewardManager::onEnable() { hands->setActive(true); }

void rewardManager::onDisable() {
  if (hands) hands->setActive(false);
}

void rewardManager::start() {
  instanceOf<rewardManager>(engine()) = this;
  textCounter->text.clear();
}

void rewardManager::update() {
  // Checked in every update, so a view opened while she is this near closes again at once. The
  // countdown text runs on regardless.
  if (vetlaCharacter->distanceTo(*playerCharacter) < tooNearToWatch) vetlaCam->setEnabled(false);
}

void rewardManager::ShowRewardAds() {
  log::info("rrrrrrrrr");
  const Ref<rewardedVideoAds> videos = instanceOf<rewardedVideoAds>(engine());
  if (videos && engine().net().reachable())
    videos->showVideo();
  else
    PanelFailed->setActive(true);
}

void rewardManager::giveHint() {
  int next = settings().getInt(nextHintKey);
  // The setting holds the index of the next hint, and anything outside the list starts again at
  // the first. With three hints, the third stores 3, which the next call reads as 0. validate()
  // has made sure that there is a first one.
  if (next < 0 || next >= std::ssize(allHintsImages)) next = 0;
  for (const Ref<Object>& hint : allHintsImages) hint->setActive(false);
  allHintsImages[next]->setActive(true);
  settings().setInt(nextHintKey, next + 1);
}

void rewardManager::trackVetla() {
  // The scene may be gone by the time the advert closes, hence the tested Ref.
  engine().adverts().showInterstitial([self = Ref(*this)] {
    if (self) self->startShowing();
  });
}

void rewardManager::startShowing() { startRoutine(showCam(viewSeconds)); }

Routine rewardManager::showCam(float t) {
  vetlaCam->setEnabled(true);
  timeCount = t;
  textCounter->text = std::to_string(int(t));
  callEvery(1, 1, [this] { timerCount(); });
  co_await seconds(t);
  vetlaCam->setEnabled(false);
}

void rewardManager::timerCount() {
  // From 10 the calls show 9 down to 0; the eleventh falls below zero, blanks the text and ends
  // the calls. So the 0 stays for about a second after the view has closed.
  if (--timeCount < 0) cancelCalls();
  textCounter->text = timeCount < 0 ? "" : std::to_string(int(timeCount));
}

void switchVideoButton(Engine& engine, bool on) {
  if (const Ref<rewardManager> rewards = rewardManager::Instance(engine)) rewards->VideoButton->setActive(on);
}

// Hides the video button's image and leaves its object alone, because rewardedVideoAds::update()
// switches the object on again in each frame that has a video ready.
void showRewardButtons(Engine& engine, bool shown) {
  if (const Ref<rewardManager> rewards = rewardManager::Instance(engine))
    rewards->VideoButton->get<Image>().setEnabled(shown);
  if (const Ref<Object> holder = engine.scene().findWithTag(cameraButtonHolderTag)) holder->child(0).setActive(shown);
}

void rewardedVideoAds::awake() { keepFirstCopy(*this); }

void rewardedVideoAds::update() {
  if (!inTheHouse() || !engine().adverts().available(AdvertKind::rewardedVideo)) return;
  isVideLoaded = true;
  switchVideoButton(engine(), true);
}

void rewardedVideoAds::showVideo() {
  if (engine().adverts().available(AdvertKind::rewardedVideo))
    return engine().adverts().showRewardedVideo([self = Ref(*this)](bool completed, const std::string& advertiser) {
      if (self) self->CompleteMethod(completed, advertiser);
    });
  isVideLoaded = false;
  if (const Ref<rewardManager> rewards = rewardManager::Instance(engine())) rewards->PanelFailed->setActive(true);
}

void rewardedVideoAds::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
  // An unfinished video leaves the flag as it was.
  isVideLoaded |= completed;
  const Ref<rewardManager> rewards = rewardManager::Instance(engine());
  if (!rewards) return;
  if (completed) {
    rewards->PanelTips->setActive(true);
    // An earlier attempt may have left this panel open.
    rewards->PanelFailed->setActive(false);
    rewards->giveHint();
  } else if (inTheHouse()) {
    rewards->PanelFailed->setActive(true);
    // Undoes pauseGame(), so that a failed video does not leave the game standing still.
    clock().timeScale = 1;
  }
}

REGISTER_COMPONENTS(rewardManager, rewardedVideoAds)

}  // namespace vetla
