/*
 * Runs the player's hand from frame to frame: what he looks at, which request he has made and
 * which hints are showing. Buttons only raise flags; `update` looks first, then drops or lays the
 * plank, and last runs the hint timer. `look` tries the target as an item, and if it is none, as
 * something to use the held item on.
 */
#include "items/hand_slot.h"

#include "enemy/vetla.h"
#include "flow/exit_door.h"
#include "house/traps/cage.h"
#include "house/traps/guillotine.h"
#include "house/traps/well.h"
#include "items/item_kinds.h"
#include "items/screw_plates.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "player/reach.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {

constexpr float hintSeconds = 3;

// A failure hint missing from this list would stay on the screen when the timer runs out.
constexpr Ref<Object> pickUp::*failureHints[] = {
    &pickUp::NeedhangLockKeyText, &pickUp::NeedhammerText,           &pickUp::NeedsafeKeyText,
    &pickUp::NeedAvbitarTongText, &pickUp::NeedHusnyckelText,        &pickUp::NeedpadlockCodeText,
    &pickUp::NeedCrossbowText,    &pickUp::NeedweaponKeyText,        &pickUp::NeedscrewdriverText,
    &pickUp::NeedbatteryText,     &pickUp::missinTavelbitarText,     &pickUp::NeedplayhouseKeyText,
    &pickUp::cutThingsHereText,   &pickUp::SomethingMissingHereText, &pickUp::NeedWinchhandleText,
    &pickUp::NeedShotgunText,     &pickUp::ShotgunLoadedText,        &pickUp::NeedcarKeyText};

bool isScenery(const Object& object) {
  return object.hasTag(untagged) || object.hasTag("golv") || object.hasTag("grus");
}

}  // namespace

void pickUp::update() {
  look();
  if (dropObject)
    drop();
  else if (placeObject && plankaHighlighted)
    layPlank();
  runHintTimer();
}

const ItemKind* pickUp::held() const {
  // The flags are the only record of what he holds. Should two be set, the first in the list wins.
  for (const ItemKind& kind : itemKinds())
    if (this->*kind.have) return &kind;
  return nullptr;
}

void pickUp::look() {
  const auto hit = playerTaken ? std::nullopt : lookFrom(*SeeRay, reach, layerMask);
  if (!hit) {
    withdraw();
    // With nothing in reach a waiting press is dropped, so that it cannot take the next thing he
    // looks at.
    PickUp = false;
  } else if (isScenery(hit->object())) {
    withdraw();
  } else if (!offerItem(hit->object())) {
    offerUse(hit->object());
  }
}

bool pickUp::offer() {
  pickUpButton->setActive(true);
  mittenRing->setActive(true);
  // Reading the press clears it, so one press acts once.
  return std::exchange(PickUp, false);
}

void pickUp::withdraw() {
  pickUpButton->setActive(false);
  mittenRing->setActive(false);
  for (const ItemKind& kind : itemKinds())
    if (kind.hint) (this->*kind.hint)->setActive(false);
  TranquilizerDartText->setActive(false);
  AmmoText->setActive(false);
}

void pickUp::showBriefly(Object& text) {
  text.setActive(true);
  // The timer is not reset: if an earlier text has been up for 2 seconds, this one gets about 1.
  // `showAfresh` gives the full 3.
  textTimerOnOff = true;
}

void pickUp::showAfresh(Object& text) {
  textTimer = 0;
  showBriefly(text);
}

void pickUp::hideFailureHints() {
  for (const auto hint : failureHints) (this->*hint)->setActive(false);
}

void pickUp::runHintTimer() {
  if (!textTimerOnOff) return;
  textTimer += deltaTime();
  if (textTimer <= hintSeconds) return;
  textTimerOnOff = false;
  // Back to zero, so that the next `showBriefly` starts with its full time.
  textTimer = 0;
  hideFailureHints();
  NeedFindSwitchText->setActive(false);
  CantopenDoorYetText->setActive(false);
  somethingInsideMelonText->setActive(false);
}

void pickUp::play(const Sound& sound) const { get<AudioSource>().playOneShot(sound); }

void SeeObjects::onTouch() { handHolder->PickUp = true; }

void dropObjects::onTouch() { handHolder->dropObject = true; }

REGISTER_COMPONENTS(pickUp, SeeObjects, dropObjects)

}  // namespace vetla
