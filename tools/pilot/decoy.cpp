#include "pilot/decoy.h"

#include "enemy/senses.h"
#include "items/hand_slot.h"
#include "items/item_kinds.h"
#include "pilot/senses.h"
#include "pilot/walker.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

constexpr std::string_view dropButton = "DropButton";

}  // namespace

bool Decoy::lureAwayFrom(Object& goal, bool heldIsOfUse) {
  // Once she has seen him she follows him, and no noise turns her; and one noise at a time is enough.
  constexpr double oncePer = 30;
  const double now = pilot_.engine().clock().realTime;
  // Where a hunt is lost, he makes no noise to call them: it calls them at nearly his pace to where he stands, or to a
  // board he has only just stepped off, and they see him on their way to it.
  if (lookout_.huntIsLost() || now - lastLure_ < oncePer || pilot_.senses().hunted() || lookout_.noiseThatCalls())
    return false;
  const Vec3 here = pilot_.object("Player").get<CharacterController>().feet();
  // What he has no use for now is the cheapest noise: it clatters where he stands. A weapon he keeps.
  const ItemKind* held = pilot_.object("Player").get<pickUp>().held();
  if (!heldIsOfUse && held && held->tag != "armborst" && held->tag != "shotgun" && pilot_.showing(dropButton) &&
      farFrom(goal, here)) {
    lastLure_ = now;
    pilot_.liftFingers();
    pilot_.tap(dropButton);
    lookout_.expectThemAt(here);
    return true;
  }
  const std::optional<Vec3> board = boardToStepOn(goal);
  if (!board) return false;
  lastLure_ = now;
  pilot_.walker().walkTo(*board, 0.3f);
  lookout_.expectThemAt(*board);
  return true;
}

bool Decoy::farFrom(Object& goal, Vec3 noise) {
  constexpr float shortestWalk = 16, eyeHeight = 2.5f;
  if (!(lookout_.walkBetween(noise, goal.position()) > shortestWalk)) return false;
  const Vec3 herEye = noise + worldUp * eyeHeight, target = goal.position();
  return pilot_.engine()
      .physics()
      .raycastScenery({herEye, normalizedOrZero(target - herEye)}, glm::distance(herEye, target))
      .has_value();
}

std::optional<Vec3> Decoy::boardToStepOn(Object& goal) {
  constexpr float longestDetour = 24;
  const Vec3 here = pilot_.object("Player").get<CharacterController>().feet();
  std::optional<Vec3> best;
  float nearest = longestDetour;
  for (const Object* board : pilot_.scene().allObjects()) {
    const Collider* zone = board->active() && board->find<VetlaHear>() ? board->find<Collider>() : nullptr;
    if (!zone || !zone->live()) continue;
    const Vec3 center = zone->worldCenter();
    const Vec3 onIt = center - worldUp * (center.y - board->position().y);
    const float walk = lookout_.walkBetween(here, onIt);
    if (!(walk < nearest) || !farFrom(goal, onIt) || !lookout_.canSafelyReach(onIt)) continue;
    nearest = walk;
    best = onIt;
  }
  return best;
}

}  // namespace vetla
