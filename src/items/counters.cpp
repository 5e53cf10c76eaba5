/*
 * Keeps the counters and icons on the screen in step with what the player has found, by writing
 * them anew in each update. The one-time events, the sign for all books and the freeing of the
 * boarded door, are guarded by flags.
 */
#include "items/counters.h"

#include <fmt/core.h>

#include "house/doors/door_kinds.h"
#include "platform/gui/screen_picture.h"
#include "ui/timed_texts.h"

namespace vetla {
namespace {

constexpr int allBooks = 8;
constexpr float screenMiddle = 0.5f, leftIconX = 0.44f, rightIconX = 0.56f;

void moveIcon(const Ref<Object>& icon, float x) {
  if (icon) icon->setPosition({x, icon->position().y, icon->position().z});
}

}  // namespace

void CountBooks::update() {
  bookText->text = fmt::format("{} / {}", books, allBooks);
  // At 7 books the first test returns; at 8 the exchange lets one frame through.
  if (books != allBooks || std::exchange(findAllBooks, true)) return;
  allaBooksSkylt->object().setActive(true);
  allaBooksSkylt->travelDown = true;
}

void CountKeys::update() { keyCounterParent->text = std::to_string(keys); }

void haveObjects::update() {
  const bool both = handleOK && ironKlumpOK;
  moveIcon(ironKlumpBild, both ? leftIconX : screenMiddle);
  moveIcon(handleBild, both ? rightIconX : screenMiddle);
  if (brakedPlanka1 && brakedPlanka2) doorTag();
}

void haveObjects::doorTag() {
  // `update` calls this in each frame once both planks are broken, and repeating it would
  // overwrite any later tag.
  if (std::exchange(plankaDoorTag, true)) return;
  plankaDoorHolder->setTag(doors::old.closedTag);
  crowbarBild->setActive(false);
}

REGISTER_COMPONENTS(CountBooks, CountKeys, haveObjects)

}  // namespace vetla
