/*
 * Lets a test hold items and work things in the house without walking to them. A press goes
 * through standBefore, which asks viewpointFor for a spot, standing first and then crouching, and
 * moves the player there to face the thing; the button is tapped only if it is showing.
 * viewpointFor tries rings of spots around the thing and uses roomToStand to drop those that are
 * too tight.
 */
#include "support/item_test.h"

#include <fmt/core.h>

#include "house/doors/door_ray.h"
#include "items/item_kinds.h"
#include "pilot/walker.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

constexpr int directions = 16;
/// In the yard, where he blocks no view and has room to stand up.
constexpr Vec3 outOfTheWay{30, 0, -25};

// Neighbouring directions are 22.5 degrees apart, so number 4 is a quarter turn.
Vec3 direction(int number) { return fromAngles({0, 360.0f * float(number) / directions, 0}) * worldForward; }

}  // namespace

std::string_view ItemTest::held() { return hand().held() ? hand().held()->tag : ""; }

void ItemTest::give(std::string_view tag) {
  for (const ItemKind& kind : itemKinds()) {
    // Each kind names its own flag and model in the hand by member pointer. All kinds are set, so
    // the former item goes as the new one comes, and a tag that no kind has leaves every flag off.
    hand().*kind.have = kind.tag == tag;
    (hand().*kind.handModel)->setActive(kind.tag == tag);
  }
  hand().dropObjectButton->setActive(!held().empty());
}

bool ItemTest::standBefore(const Object& thing) {
  const auto& body = player().get<CharacterController>();
  player().setPosition(outOfTheWay + worldUp * (body.height / 2 + 0.05f));
  run(0.1s);
  for (const bool crouching : {false, true}) {
    walker().setCrouching(crouching);
    // The eye's height above the feet is measured in each stance, because a spot that works
    // standing may not work crouching.
    const auto feet = viewpointFor(thing, hand().SeeRay->position().y - body.feet().y);
    if (!feet) continue;
    player().setPosition(*feet + worldUp * (body.height / 2 + 0.05f));
    run(0.2s);
    pilot().face(thing);
    run(0.05s);
    return true;
  }
  // He is left crouching in the yard when no spot was found.
  return false;
}

std::optional<Vec3> ItemTest::viewpointFor(const Object& thing, float eyeHeight) {
  Physics& physics = engine().physics();
  const Vec3 middle = thing.get<Collider>().worldCenter();
  std::optional<Vec3> best;
  float squarest = -1;
  // The distances are in order of preference: the first ring with a usable spot ends the search,
  // even if a later ring would offer a squarer view.
  for (const float distance : {2.6f, 3.2f, 2.0f, 1.4f}) {
    for (int i = 0; i < directions; ++i) {
      const auto floor = physics.raycast({middle + direction(i) * distance + worldUp * 0.3f, worldDown}, 5);
      if (!floor || !(floor->object().hasTag("golv") || floor->object().hasTag("grus"))) continue;
      const Vec3 eye = floor->point + worldUp * eyeHeight;
      const auto seen = physics.raycast({eye, glm::normalize(middle - eye)}, openDoors::reach);
      // The ray must meet the thing itself first, so anything in between rules the spot out.
      if (!seen || &seen->object() != &thing || !roomToStand(floor->point, eyeHeight)) continue;
      // A ray does not see the wall that it starts in, so look back too.
      if (physics.linecast(seen->point + seen->normal * 0.01f, eye)) continue;
      // This is 1 for a spot straight in front of the face that was hit and about 0.71 at 45
      // degrees. On a tie the earlier spot stays.
      const float squareness = glm::dot(seen->normal, direction(i));
      if (squareness <= squarest) continue;
      squarest = squareness;
      best = floor->point;
    }
    if (best) break;
  }
  return best;
}

bool ItemTest::roomToStand(Vec3 feet, float eyeHeight) {
  Physics& physics = engine().physics();
  // With the eye at 1.6, nothing may be in the way up to 1.95 above the feet.
  if (physics.raycast({feet + worldUp * 0.05f, worldUp}, eyeHeight + 0.3f)) return false;
  // Every second direction is tried, eight in all, at a low height and at the eye's.
  for (const float height : {0.6f, eyeHeight})
    for (int i = 0; i < directions; i += 2)
      if (physics.raycast({feet + worldUp * height, direction(i)}, 0.6f)) return false;
  return true;
}

void ItemTest::press(const Object& thing, std::string_view button) {
  if (!standBefore(thing)) throw PilotError(fmt::format("there is nowhere to reach {} from", thing.path()));
  if (!pilot().showing(button)) throw PilotError(fmt::format("{} is not offered", thing.path()));
  pilot().tap(button);
  run(0.1s);
}

void ItemTest::pressOn(const Object& thing) { press(thing, "PickUpButton"); }

void ItemTest::open(const Object& thing) {
  press(thing, "OpenDoorButton");
  run(1.1s);
}

Object& ItemTest::tagged(std::string_view tag) {
  const Ref<Object> found = scene().findWithTag(tag);
  if (!found) throw PilotError(fmt::format("nothing is tagged \"{}\"", tag));
  return *found;
}

}  // namespace vetla
