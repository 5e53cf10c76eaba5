/*
 * Handles the places where carried things are handed over: the plank at the hole and the pieces of
 * the painting at its frame. Both zones read and change the flags in `pickUp`, so they share its
 * idea of what is in the hand. The plank is laid by `pickUp` itself, after the zone has set
 * `plankaHighlighted` and the button `placeObject`.
 */
#include "items/delivery_spots.h"

#include "flow/day_cycle.h"
#include "items/hand_slot.h"
#include "platform/physics/physics.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {

constexpr float secondsBeforeHint = 3, hintSeconds = 3;

}  // namespace

void placePlanka::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  highlight(holdingPlanka->haveplanka);
  if (holdingPlanka->haveplanka || !holeOpen || startText || !scene().findWithTag("plankawalk")) return;
  startText = true;
  startRoutine(showHint());
}

void placePlanka::onTriggerStay(Collider& other) {
  // Asked again while he stays, because he may take up or drop the plank inside the zone.
  if (other.hasTag("Player")) highlight(holdingPlanka->haveplanka);
}

void placePlanka::onTriggerExit(Collider& other) {
  if (!other.hasTag("Player")) return;
  highlight(false);
  PlaceButton->setActive(false);
}

void placePlanka::highlight(bool on) {
  highlightPlanka->setActive(on);
  holdingPlanka->plankaHighlighted = on;
  // Switching off leaves the button as it is; `onTriggerExit` hides it.
  if (on) PlaceButton->setActive(true);
}

Routine placePlanka::showHint() {
  co_await seconds(secondsBeforeHint);
  text->setActive(true);
  // Laying the plank switches this zone off, and the text must go all the same.
  callAfter(hintSeconds, [this] { text->setActive(false); });
}

void placePlankaHole::onTouch() { handHolder->placeObject = true; }

void plankaHitSpot::onTriggerEnter(Collider& other) {
  // The last argument is true for the player, which turns the collision off, and false for others,
  // which keeps it on.
  physics().ignoreCollision(get<Collider>(), other, other.hasTag("Player"));
}

void tavelbitTrigger::onTriggerStay(Collider& other) {
  if (!other.hasTag("Player")) return;
  deliver(checkTavelbitar->havetb1, checkTavla->tavelbit1, *tb1Hand, *tb1Ram);
  deliver(checkTavelbitar->havetb2, checkTavla->tavelbit2, *tb2Hand, *tb2Ram);
  deliver(checkTavelbitar->havetb3, checkTavla->tavelbit3, *tb3Hand, *tb3Ram);
  deliver(checkTavelbitar->havetb4, checkTavla->tavelbit4, *tb4Hand, *tb4Ram);
}

void tavelbitTrigger::deliver(bool& held, bool& placed, Object& inHand, Object& inFrame) {
  // Clearing the flag empties the hand as `pickUp::held` sees it, and keeps the next call from
  // delivering the same piece twice.
  if (!std::exchange(held, false)) return;
  placed = true;
  inFrame.setActive(true);
  inHand.setActive(false);
  dropObjectButton->setActive(false);
  mittenRing->setActive(false);
  soundHolder->tavelbitPlace();
}

REGISTER_COMPONENTS(placePlanka, placePlankaHole, plankaHitSpot, tavelbitTrigger)

}  // namespace vetla
