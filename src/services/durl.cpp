/*
 * Steers the start of a run: the consent panel, the advert configuration, the country look-up and
 * the loading bar. awake() begins players() if consent was settled earlier, and update() begins it
 * when DetectCountry() has raised isCountryDetected. players() downloads the configuration, reads
 * it into this object's own fields and starts the adverts if these allow it. Once consent is
 * settled the bar runs on time alone and waits for none of the downloads.
 */
#include "services/durl.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/adverts/promo_popup.h"
#include "platform/app/log.h"
#include "platform/net/net.h"
#include "services/persistent.h"

namespace vetla {

namespace {

constexpr int quickestLoad = 10, slowestLoad = 14;  ///< Seconds.
constexpr float bannerCheckSeconds = 1;

bool isStoreInstaller(std::string_view installer) {
  return installer == "com.android.vending" || installer == "com.google.android.feedback";
}

}  // namespace

Ref<DURL> DURL::instance(Engine& engine) { return instanceOf<DURL>(engine); }

std::string DURL::storePage(Engine& engine) {
  return withQuery(engine.net().address("storePage"), "id", engine.net().address("applicationId"));
}

void DURL::validate() {
  // A single button is the right one and turns green, so `otherColors` is needed from two buttons
  // up.
  if (buttons.size() > 1 && otherColors.empty()) throw ContentError("the gate's wrong `buttons` need `otherColors`");
}

void DURL::awake() {
  ++numberLoading;
  keepFirstCopy(*this);
  if (url.empty()) url = engine().net().address("configuration");
  const bool consentGiven = engine().adverts().consentWasSet();
  showPanel(consentGiven);
  if (consentGiven) startRoutine(players());
}

void DURL::start() {
  startRoutine(DetectCountry());
  colorGate();
}

void DURL::update() {
  // Reads the flag and clears it, so that one detection starts players() once and not in each
  // frame.
  if (std::exchange(isCountryDetected, false)) startRoutine(players());
  if (scene().name() == "first" && urlProgression <= 1 && engine().adverts().consentWasSet()) fillLoadingBar();
}

void DURL::personalizedAds(bool perm) {
  engine().adverts().setUserConsent(perm);
  engine().adverts().setCcpaConsent(perm);
  // The argument says that an answer was given, so a refusal leads to the download panel too.
  showPanel(true);
}

void DURL::showPanel(bool consentGiven) {
  GDPR_Panel->setActive(!consentGiven);
  DownloadPanel->setActive(consentGiven);
}

void DURL::fillLoadingBar() {
  // A new length is drawn in each frame, so the bar moves unevenly and fills in 10 to 14 seconds.
  urlProgression += deltaTime() / float(random().between(quickestLoad, slowestLoad));
  const bool full = urlProgression >= 1;
  if (full) scene().requestLoad("Menu");
  // They have gone if the start scene has been loaded a second time.
  if (!LoadingImg || !progressText) return;
  LoadingImg->setFillAmount(urlProgression);
  // A half rounds up, where printf would round it to even.
  progressText->text = full ? "100 %" : fmt::format("{}%", std::lround(urlProgression * 100));
}

void DURL::colorGate() {
  if (buttons.empty()) return;
  const Ref<Image> right = random().oneOf(buttons);
  for (const Ref<Image>& button : buttons) {
    // OnButtonClick() tells the buttons apart by these names; anything not called "no" leads on.
    button->object().setName(button == right ? "ok" : "no");
    button->color = button == right ? Color{0, 1, 0, 1} : random().oneOf(otherColors);
  }
}

void DURL::OnButtonClick(Ref<Object> d) {
  log::info("{}", d->name());
  if (d->name() != "no") return scene().requestLoad(scene().index() + 1);
  if (Object* panel = d->parent()) panel->setActive(false);
}

Routine DURL::DetectCountry() {
  const Download reply = engine().net().fetchText(engine().net().address("country"));
  co_await endOf(reply);
  if (reply->failure == Reply::Failure::network) co_return;
  const std::optional<Country> country = readCountry(reply->text);
  if (!country) co_return log::warning("The country look-up gave no JSON record.");
  log::info("{}", country->countrycode);
  if (country->isFiltered()) qualityAds = false;
  isCountryDetected = true;
}

Routine DURL::players() {
  const Download reply = engine().net().fetchText(url);
  co_await endOf(reply);
  // After a failed download the fields keep their earlier values and are still tested below; a
  // broken configuration ends the routine instead.
  if (reply->failed()) {
    log::warning("Could not download TXT {}", reply->error);
  } else {
    data = reply->text;
    if (!readConfiguration(reply->origin)) co_return;
  }
  // With isVending "YES" a copy installed by other means gets no adverts; with any other value the
  // installer does not matter.
  if (advertsOn() && (isVending != "YES" || isStoreInstaller(engine().host().installer))) startAdverts();
}

bool DURL::readConfiguration(Origin origin) {
  const Net& net = engine().net();
  const DefaultLinks defaults{storePage(engine()),
                              withQuery(net.address("privacyPolicy"), "token", net.address("privacyToken"))};
  // `data` is no entry of the key table, so the views into it hold while the other fields are
  // written.
  const ReadingOutcome outcome = readAdvertConfiguration(data, defaults, *this);
  if (outcome.promotionRead) popup->initialise({promotionData, imageURL, gameURL, origin}, InitializationComplete);
  if (outcome.brokenKey.empty()) return true;
  log::warning("The advert configuration was read only as far as \"{}\", which is broken.", outcome.brokenKey);
  return false;
}

void DURL::startAdverts() {
  // Takes the ids from the fields, so it has to follow the reading.
  engine().adverts().initialise(advertSetup());
  callEvery(bannerCheckSeconds, bannerCheckSeconds, [this] { bannercheck(); });
}

void DURL::InitializationComplete(bool success, const std::string& error) {
  log::info("{}", success ? "Load Success" : error);
}

REGISTER_COMPONENTS(DURL)

}  // namespace vetla
