#include "pilot/armoury.h"

#include <algorithm>

#include "enemy/vetla.h"
#include "items/hand_slot.h"
#include "items/item_kinds.h"
#include "pilot/senses.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace vetla {
namespace {

constexpr std::string_view dartButton = "ArrowButton", shellButton = "ShootButton";
/// A dart flies 30 units a second and she moves while it does; a shot carries 13 units from his eye.
constexpr float dartRange = 22, shotRange = 12;
/// Nearer than this, she is coming for him whether she hunts him or not.
constexpr float closeRange = 10;
/// What he has seen or heard of her longer ago than this is no place to aim at.
constexpr float freshSeconds = 0.6f;
constexpr float chestHeight = 1.5f, halfHerWidth = 0.35f, longestAimSeconds = 1.2f;
/// How far out of his way he will go for the crossbow and its darts, in units of walking.
constexpr float longestDetour = 15;
/// The key, the cabinet's door, the bow and the darts.
constexpr std::string_view armingTags[] = {"weaponkey", "vapenskopdoor", "armborst", "arrow"};

float walkBetween(Vec3 a, Vec3 b) {
  constexpr float climbCost = 4;
  return levelDistance(a, b) + climbCost * std::abs(a.y - b.y);
}

}  // namespace

std::optional<Errand> Armoury::errandBefore(const Errand& next) {
  const std::vector<Errand> errands = errandsToArm(pilot_.scene());
  if (errands.empty()) return {};
  const pickUp& hand = pilot_.object("Player").get<pickUp>();
  const ItemKind* held = hand.held();
  const Vec3 here = hand.object().position();
  const Errand& nearest =
      std::ranges::min(errands, {}, [&](const Errand& errand) { return walkBetween(here, errand.thing->position()); });
  // Halfway there, he finishes what he has begun: what he lets go of is lost to him and clatters.
  if (held && (held->tag == "weaponkey" || held->tag == "armborst")) return nearest;
  // He would drop what he is about to use; and a weapon is not worth more chores than those at the cabinet.
  if (next.usesItem && !nearest.usesItem) return {};
  if (!std::ranges::any_of(armingTags, [&](std::string_view tag) { return nearest.thing->hasTag(tag); })) return {};
  const float detour = walkBetween(here, nearest.thing->position()) +
                       walkBetween(nearest.thing->position(), next.thing->position()) -
                       walkBetween(here, next.thing->position());
  if (detour > longestDetour) return {};
  return nearest;
}

std::string_view Armoury::fireButton() {
  for (const std::string_view button : {dartButton, shellButton})
    if (const Ref<Object> found = pilot_.scene().find(button); found && found->active() && pilot_.showing(button))
      return button;
  return {};
}

float Armoury::range() { return fireButton() == dartButton ? dartRange : shotRange; }

int Armoury::target() {
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!camera || fireButton().empty()) return -1;
  const double now = pilot_.engine().clock().realTime;
  const Vec3 eye = camera->object().position();
  const float reach = range();
  const bool hunted = pilot_.senses().hunted();
  int best = -1;
  float nearest = INFINITY;
  for (int index = 0; index < Senses::enemies; ++index) {
    const std::optional<Impression>& her = pilot_.senses().of(index);
    if (!her || her->age(now) > freshSeconds) continue;
    const Vec3 chest = her->feet + worldUp * chestHeight;
    const float away = glm::distance(eye, chest);
    // Heard through a wall, she is no mark.
    if (!her->seen && pilot_.engine().physics().raycastScenery({eye, normalizedOrZero(chest - eye)}, away)) continue;
    if (away < std::min(reach, hunted ? INFINITY : closeRange) && away < nearest) {
      nearest = away;
      best = index;
    }
  }
  return best;
}

bool Armoury::hasTarget() { return pilot_.engine().clock().realTime > calmUntil_ && target() >= 0; }

bool Armoury::fight() {
  constexpr float dartSpeed = 30;
  const int index = hasTarget() ? target() : -1;
  if (index < 0) return false;
  const std::string_view button = fireButton();
  const float flight = button == dartButton ? 1 / dartSpeed : 0;
  pilot_.liftFingers();
  for (float elapsed = 0; elapsed < longestAimSeconds; elapsed += pilot_.frameSeconds()) {
    const std::optional<Impression>& her = pilot_.senses().of(index);
    // She fell to someone else's shot, or he has lost her.
    if (!her || her->age(pilot_.engine().clock().realTime) > freshSeconds) break;
    const Camera& camera = *pilot_.engine().graphics().mainCamera();
    const Vec3 eye = camera.object().position(), chest = her->feet + worldUp * chestHeight;
    const float away = glm::distance(eye, chest);
    const Vec3 aim = chest + her->facing * her->speed * away * flight;
    pilot_.lookToward(aim);
    const float off =
        std::acos(std::clamp(glm::dot(camera.object().forward(), normalizedOrZero(aim - eye)), -1.0f, 1.0f));
    if (her->seen && her->age(pilot_.engine().clock().realTime) < 2 * pilot_.frameSeconds() &&
        off < std::atan(halfHerWidth / away)) {
      pilot_.releaseLook();
      pilot_.tap(button);
      log::info("win, at {:.1f} s: fires at her from {:.1f}", pilot_.engine().clock().realTime, away);
      return true;
    }
    pilot_.runFrame();
  }
  pilot_.releaseLook();
  // She keeps out of his aim: he thinks of other things for a while.
  calmUntil_ = pilot_.engine().clock().realTime + 3;
  return false;
}

}  // namespace vetla
