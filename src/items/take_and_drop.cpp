// Taking items into the hand, loading the weapons, and putting things down.

#include "enemy/vetla.h"
#include "items/hand_slot.h"
#include "items/item_kinds.h"
#include "platform/animation/animation.h"
#include "sound/sound_effects.h"

namespace vetla {

// Returns true when the tag is one it handles, even if nothing was taken, and false otherwise. The
// hint is shown on each call, while offer() decides whether the item is taken now. Darts and
// shells come first because they load a weapon and have no entry in itemKinds().
bool pickUp::offerItem(Object& item) {
  if (item.hasTag("arrow")) {
    TranquilizerDartText->setActive(true);
    if (offer()) loadDart(item);
    return true;
  }
  if (item.hasTag("ammo")) {
    AmmoText->setActive(true);
    if (offer()) loadShell(item);
    return true;
  }
  for (const ItemKind& kind : itemKinds()) {
    if (!item.hasTag(kind.tag)) continue;
    if (kind.hint) (this->*kind.hint)->setActive(true);
    if (offer()) take(kind, item);
    return true;
  }
  return false;
}

void pickUp::take(const ItemKind& kind, Object& item) {
  // Asked before the new flag is set, so that this is what he carried until now.
  const ItemKind* before = held();
  item.destroy();
  (this->*kind.handModel)->setActive(true);
  this->*kind.have = true;
  readyInHand(kind);

  dropObjectButton->setActive(true);
  mittenRing->setActive(false);
  if (kind.hint) (this->*kind.hint)->setActive(false);
  play(this->*kind.sound);

  // For a second item of the same kind, the flag and the model must stay on, so only a copy is
  // placed in the world. putDown() would switch both off and leave him empty-handed.
  if (before == &kind)  // There are several planks.
    scene().place(this->*kind.inTheWorld, *dropPoint);
  else if (before)
    putDown(*before, *dropPoint);
}

// Extra setup for kinds that need more than a model. The crossbow comes up unloaded, as putDown()
// takes its dart out, while the shotgun shows whatever oldShotgunLoaded says.
void pickUp::readyInHand(const ItemKind& kind) {
  if (kind.have == &pickUp::havearmborst) {
    showCrossbow(false);
  } else if (kind.have == &pickUp::haveoldShotgun) {
    showShotgun();
    oldShotgunLoaded ? soundHolder->loadedPickup() : soundHolder->emptyShotgun();
  } else if (kind.have == &pickUp::haveteddy) {
    Vetla->playerHaveTeddy = true;
  } else if (kind.have == &pickUp::havemelon && !std::exchange(haveSeenMelonText, true)) {
    showAfresh(*somethingInsideMelonText);
  }
}

void pickUp::showCrossbow(bool loaded) {
  arrowButton->setActive(loaded);
  arrowArmborst->setActive(loaded);
  Armborstladdad->setActive(loaded);
  ArmborstOladdad->setActive(!loaded);
}

void pickUp::showShotgun() {
  ammo->setActive(oldShotgunLoaded);
  shootButton->setActive(oldShotgunLoaded);
  shootRay->setActive(oldShotgunLoaded);
  oldShotgunAnim->play(oldShotgunLoaded ? "Load" : "OpenEmpty");
}

void pickUp::loadDart(Object& dart) {
  if (!havearmborst) return showBriefly(*NeedCrossbowText);
  // Read before haveArrow is set. If a dart was already in, the new one is destroyed and another
  // placed at the drop point, so the number of darts stays the same.
  const bool oneTooMany = haveArrow;
  haveArrow = armborstArrowOK = true;
  dart.destroy();
  showCrossbow(true);
  shootArrowRay->setActive(true);
  mittenRing->setActive(false);
  TranquilizerDartText->setActive(false);
  play(plockaUppObject);
  if (oneTooMany)
    scene().place(newArrow, *dropPoint);
  else
    soundHolder->CrossbowLoad();
}

void pickUp::loadShell(Object& shell) {
  if (!haveoldShotgun) return showBriefly(*NeedShotgunText);
  // Unlike a second dart, a second shell is refused and stays where it lies.
  if (oldShotgunLoaded) return showBriefly(*ShotgunLoadedText);
  oldShotgunLoaded = true;
  shell.destroy();
  showShotgun();
  mittenRing->setActive(false);
  AmmoText->setActive(false);
  play(plockaUppObject);
  soundHolder->loadShotgun();
}

void pickUp::emptyHand(const ItemKind& kind) {
  (this->*kind.handModel)->setActive(false);
  this->*kind.have = false;
}

// Empties the hand, places the item at `where`, then undoes what went with holding it. A dart in
// the crossbow becomes an item of its own. oldShotgunLoaded is left alone, so a loaded gun is
// still loaded when he picks it up again.
void pickUp::putDown(const ItemKind& kind, const Object& where) {
  emptyHand(kind);
  scene().place(this->*kind.inTheWorld, where);

  if (kind.have == &pickUp::havearmborst) {
    arrowButton->setActive(false);
    shootArrowRay->setActive(false);
    if (armborstArrowOK) scene().place(newArrow, *dropPoint);
    haveArrow = armborstArrowOK = false;
  } else if (kind.have == &pickUp::haveoldShotgun) {
    shootButton->setActive(false);
    shootRay->setActive(false);
  } else if (kind.have == &pickUp::haveteddy) {
    Vetla->playerHaveTeddy = false;
  } else if (kind.have == &pickUp::haveplanka) {
    placeObject = false;
    placeObjectButton->setActive(false);
  }
}

void pickUp::drop() {
  const ItemKind* kind = held();
  if (!kind) return;
  // The place is chosen before putDown() runs, while haveplanka is still set.
  putDown(*kind, haveplanka ? *dropPointPlanka : *dropPoint);
  PickUp = dropObject = false;
  dropObjectButton->setActive(false);
  mittenRing->setActive(false);
}

void pickUp::layPlank() {
  plankaHighlighted = placeObject = false;
  highlightedPlanka->setActive(false);
  highlightedPlankaTrigger->setActive(false);
  plankaHole->setActive(true);
  placeObjectButton->setActive(false);
  if (haveplanka) consume();
}

// Uses up the held item without placing it in the world. Something must be in the hand, since
// held() is dereferenced at once: layPlank() tests haveplanka first, and the effects that call
// this run after the check in use().
void pickUp::consume() {
  emptyHand(*held());
  PickUp = dropObject = false;
  dropObjectButton->setActive(false);
  mittenRing->setActive(false);
}

}  // namespace vetla
