#include "pilot/deeds.h"

#include <fmt/core.h>

#include <algorithm>

#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "items/item_kinds.h"
#include "pilot/sliding_plates.h"
#include "pilot/walker.h"
#include "platform/physics/physics.h"
#include "player/reach.h"

namespace vetla::deeds {
namespace {

constexpr float swingSeconds = 1.1f, slideSeconds = 2.1f, windingSeconds = 8.2f, pryingSeconds = 2.2f;

/// Another item of the same kind does as well as the one he came for.
bool doesAsWell(const Object& seen, const Object& thing) {
  const auto carried = [&](const ItemKind& kind) { return thing.hasTag(kind.tag); };
  return seen.isInside(thing) || (seen.hasTag(thing.tag()) && std::ranges::any_of(itemKinds(), carried));
}

/// The button would act on whatever is in the way, so he makes sure that nothing is.
void tapOn(Pilot& pilot, const Object& thing, std::string_view button, float seconds = 0) {
  const pickUp& hand = pilot.object("Player").get<pickUp>();
  auto hit = lookFrom(*hand.SeeRay, pickUp::reach, hand.layerMask);
  // What he dropped in a drawer or a cupboard has been shut in overnight; what lies behind a door that stands open
  // is hidden by its leaf until he swings it shut.
  if (hit && !hit->object().isInside(thing) &&
      (hit->object().tag().ends_with("Closed") || hit->object().tag().ends_with("Open")) &&
      pilot.showing("OpenDoorButton")) {
    pilot.tap("OpenDoorButton");
    pilot.wait(swingSeconds);
    hit = lookFrom(*hand.SeeRay, pickUp::reach, hand.layerMask);
  }
  if (!hit || !doesAsWell(hit->object(), thing))
    throw PilotError(
        fmt::format("he looks for \"{}\" and sees {}", thing.name(), hit ? hit->object().path() : "nothing"));
  pilot.tap(button, seconds);
}

void walkUpAndTap(Pilot& pilot, const Ref<Object>& thing, std::string_view button, float seconds = 0) {
  pilot.walker().walkTo(*thing);
  pilot.face(*thing);
  tapOn(pilot, *thing, button, seconds);
}

}  // namespace

void press(Pilot& pilot, Object& thing) { walkUpAndTap(pilot, thing, "PickUpButton"); }

void pressAndWait(Pilot& pilot, Object& thing) {
  press(pilot, thing);
  pilot.wait(slideSeconds);
}

void open(Pilot& pilot, Object& thing) {
  walkUpAndTap(pilot, thing, "OpenDoorButton");
  pilot.wait(swingSeconds);
}

void stepInto(Pilot& pilot, Object& zone) {
  pilot.walker().walkTo(zone.get<Collider>().worldCenter(), 0.3f);
  pilot.wait(slideSeconds);
}

void windUp(Pilot& pilot, Object& crank) { walkUpAndTap(pilot, crank, "BrunnsVevButton", windingSeconds); }

void layPlank(Pilot& pilot, Object& zone) {
  pilot.walker().walkTo(zone.position(), 0.3f);
  pilot.tap("PlaceButton");
}

// A step further in, the camera would see him.
void smashFromDoorway(Pilot& pilot, Object& camera) {
  constexpr float insideTheDoor = 0.8f;
  const Vec3 doorway = pilot.object("CageDoorway").position();
  const Vec3 inward = glm::normalize(horizontal(pilot.object("CageInside").position() - doorway));
  const Ref<Object> target = camera;
  pilot.walker().walkTo(doorway + inward * insideTheDoor, 0.2f);
  pilot.face(*target);
  tapOn(pilot, *target, "PickUpButton");
}

void unlockFromInFront(Pilot& pilot, Object& door) {
  constexpr float standOff = 1.8f;
  const Object& cabinet = *door.parent();
  pilot.walker().walkTo(cabinet.position() + horizontal(cabinet.forward()) * standOff, 0.3f);
  pressAndWait(pilot, door);
}

void takeFromUnderPlates(Pilot& pilot, Object& item) {
  const Ref<Object> under = item;  // The day may end while he slides the plates, and take it back where it began.
  solveSlidingPlates(pilot);
  tapOn(pilot, *under, "PickUpButton");
}

void pryOpen(Pilot& pilot, Object& trap) {
  // He can't look straight down, so he aims at the side of it that is further from him.
  constexpr float toRim = 0.5f;
  const Object& player = pilot.object("Player");
  const Vec3 away = horizontal(trap.position() - player.position()) + player.forward() * 0.01f;
  pilot.face(trap.position() + glm::normalize(away) * toRim);
  pilot.tap("TrapButton", pryingSeconds);
}

Ref<Object> trapHoldingHim(Pilot& pilot) {
  const std::vector<Ref<Object>> traps = pilot.scene().findAllWithTag(sprungTrapTag);
  if (traps.empty()) return {};
  const Object& player = pilot.object("Player");
  return *std::ranges::min_element(traps, {}, [&](const Ref<Object>& trap) { return trap->distanceTo(player); });
}

}  // namespace vetla::deeds
