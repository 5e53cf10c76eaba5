/*
 * Takes a crossbow shot from the press of the button to a dart that can be picked up again. The
 * button sets `shooting`, and `ShootArrow` waits for its ray to hit before it empties the bow and
 * launches a new dart. `arrowHit` marks the enemy struck, sticks to her and then replaces itself,
 * while `arrowFalls` deals with a dart that reaches a floor.
 */
#include "items/crossbow.h"

#include "enemy/vetla.h"
#include "items/hand_slot.h"
#include "items/lost_items.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "player/reach.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {

constexpr float range = 100;
constexpr float dartSpeed = 30;
// At 30 units a second, a dart stays dangerous for about 30 * 2 = 60 units, less than the aiming
// range of 100.
constexpr float dangerousSeconds = 2, stuckSeconds = 2;
constexpr NoiseKind dartNoise{.reachesBoth = false};

}  // namespace

void ShootArrow::update() {
  if (!shooting) return;
  const auto hit = lookFrom(*SeeRay, range);
  if (!hit) return;
  shooting = false;
  unload();
  launchAt(hit->point);
  soundHolder->CrossbowShoot();
}

void ShootArrow::unload() {
  shootButton->setActive(false);
  laddad->setActive(false);
  Oladdad->setActive(true);
  Arrow->setActive(false);
  arrowCheckHolder->armborstArrowOK = arrowCheckHolder->haveArrow = false;
}

void ShootArrow::launchAt(Vec3 target) {
  // The way starts at the bow, not at the ray's origin, so that the dart heads for the point he
  // aims at.
  const Vec3 way = normalizedOrZero(target - bulletSpawn->position());
  scene().place(arrow, bulletSpawn->position(), lookRotation(way)).get<RigidBody>().setVelocity(way * dartSpeed);
}

void shootArrowButton::onTouch() { shootHolder->shooting = true; }

void arrowHit::findHer() {
  if (const Ref<Object> her = scene().find(firstEnemyName)) Vetla = her->get<EnemyAIVetla>();
}

Routine arrowHit::fly() {
  co_await seconds(dangerousSeconds);
  timer = true;
}

void arrowHit::onTriggerEnter(Collider& other) {
  // The exchange comes last, so touching anything else does not use up the one hit.
  if (timer || !other.hasTag("vetla") || std::exchange(noMoreHit, true)) return;
  // The one it has hit falls, whichever of them that is.
  if (EnemyAIVetla* her = enemyOf(other.object())) {
    her->hitByArrow = true;
  } else {
    findHer();
    if (Vetla) Vetla->hitByArrow = true;
  }
  startRoutine(stickIn(other.object()));
}

Routine arrowHit::stickIn(Ref<Object> victim) {
  get<RigidBody>().setKinematic(true);
  // Must come before the new rotation, since `forward` is still the direction of flight here.
  object().setPosition(object().position() + object().forward() * depth);
  object().setRotation(lookRotation(worldRight));
  for (Collider* collider : object().findAllBelow<Collider>()) collider->remove();
  object().setParent(&*victim);
  setEnabled(false);

  co_await seconds(stuckSeconds);
  scene().place(arrow, object());
  object().destroy();
}

void arrowFalls::start() { objectResetPos = scene().find(resetPointName); }

void arrowFalls::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv"))
    startRoutine(makeNoise(dartNoise, ObjectLjud));
  else if (other.hasTag(resetFloorTag))
    bringBack(*ParentObject, *objectResetPos);
}

REGISTER_COMPONENTS(ShootArrow, shootArrowButton, arrowHit, arrowFalls)

}  // namespace vetla
