/*
 * Prepares a popup with another game's picture and decides whether it may be shown. `initialise`
 * checks the promotion, notes the game in the settings and starts a routine that fetches the
 * picture; only a picture that has arrived makes `conditionsMet` possible. The settings hold the
 * number of showings and the click, so both limits outlast a run. Each path through the loading
 * ends in the completion callback.
 */
#include "platform/adverts/promo_popup.h"

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/assets/texture.h"
#include "platform/net/json.h"
#include "platform/net/net.h"
#include "platform/settings/settings.h"

namespace vetla {
namespace {

constexpr std::string_view nameKey = "GameName", linkKey = "GameUrl";
constexpr std::string_view showingsKey = "GameExtries", clickedKey = "PromoClicked";
constexpr const char* productName = "Vetla";
constexpr const char* pictureFile = "PromoImage.jpg";

}  // namespace

void PromoPopup::initialise(Promotion promotion, Completion completion) {
  // These checks come before anything is stored, so a refused promotion leaves the earlier name,
  // link and counts as they were.
  if (engine().net().address("promotion").empty()) return completion(false, "External file url is null or empty");
  if (promotion.data.empty()) return completion(false, "Could not download cross promo file ");
  // Text that can't be parsed becomes an empty value, which fails the same test as JSON that is
  // not an object.
  if (!Json::parse(promotion.data).value_or(Json()).isObject()) return completion(false, "Could not parse config file");
  notePromotedGame(promotion.gameUrl);
  startRoutine(load(std::move(promotion), std::move(completion)));
}

void PromoPopup::notePromotedGame(const std::string& gameUrl) {
  // Counts that belong to a differently named game are dropped. With no name stored there is
  // nothing to compare, and the counts stay.
  if (settings().has(nameKey) && settings().getText(nameKey) != productName) {
    settings().setInt(showingsKey, 0);
    settings().setInt(clickedKey, 0);
  }
  settings().setText(nameKey, productName);
  // The link comes from a server, and one longer than any address would be rewritten at every save.
  if (gameUrl.size() > Settings::longestText)
    log::warning("The promoted game's link is refused: it is {} bytes long, more than {}.", gameUrl.size(),
                 Settings::longestText);
  // An overlong link is stored as empty text, which also replaces the link from before.
  settings().setText(linkKey, gameUrl.size() > Settings::longestText ? "" : gameUrl);
  settings().save();
}

Routine PromoPopup::load(Promotion promotion, Completion completion) {
  const Download download = engine().net().fetchPicture(promotion.imageUrl, promotion.origin);
  // The routine rests here until the download is over, whether it succeeded or not.
  co_await endOf(download);
  if (download->failed()) co_return completion(false, "Could not download cross promo image " + download->error);
  // A download can succeed and still hold nothing that became a picture.
  if (!download->picture) co_return completion(false, "Texture is null");

  // From here on `conditionsMet` can be true. The fitter below gets width over height, so 800 by
  // 400 gives 2.
  picture->texture = download->picture;
  picture->get<AspectFitter>().aspectRatio = picture->texture->size().x / picture->texture->size().y;
  keepPicture();
  completion(true, "");
}

/// On another thread, since encoding takes many frames' time, and after the copy before it has been written.
void PromoPopup::keepPicture() {
  const std::filesystem::path& folder = engine().host().dataFolder;
  if (folder.empty()) return;
  // The earlier future is moved into the task before the new one is assigned, so the assignment
  // doesn't block. The task also holds the texture, which keeps it alive until it is written.
  // Destroying the last future from `std::async` waits for its task.
  keeping_ = std::async(std::launch::async,
                        [earlier = std::move(keeping_), texture = picture->texture, file = folder / pictureFile] {
                          // The first time there is no earlier task, and waiting on an empty
                          // future is not allowed.
                          if (earlier.valid()) earlier.wait();
                          texture->pixels().writePng(file);
                        });
}

bool PromoPopup::conditionsMet() const {
  return picture->texture && engine().adverts().running() && !shownInThisRun_ && settings().getInt(clickedKey) == 0 &&
         settings().getInt(showingsKey) < mostShowings;
}

void PromoPopup::display() {
  shownInThisRun_ = true;
  // The count is capped before one is added: with a limit of 3 it can reach 4 and stays there,
  // however often the popup is displayed.
  settings().setInt(showingsKey, std::min(settings().getInt(showingsKey), mostShowings) + 1);
  panel->setActive(true);
}

void PromoPopup::close(bool imageClicked) {
  panel->setActive(false);
  if (imageClicked) {
    settings().setInt(clickedKey, 1);
    // The link comes from the settings, where `notePromotedGame` put it.
    engine().net().openLink(settings().getText(linkKey));
  }
  if (onClosed) onClosed(imageClicked, pictureFile);
}

REGISTER_COMPONENTS(PromoPopup)

}  // namespace vetla
