/*
 * Fires a loaded shotgun, and puts one together from three parts. The button only sets `shooting`;
 * the next shootGun::update() takes that flag, spends the shell, makes the noise and passes its
 * aim to strike(). At the table, the parts he holds go from hand to table while he is in the
 * trigger, and the last of the three swaps them for the whole gun.
 */
#include "items/shotgun.h"

#include "enemy/vetla.h"
#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "player/reach.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {

constexpr float range = 13;

}  // namespace

void shootGun::update() {
  // Reading the flag also clears it, so one press gives one shot.
  if (!std::exchange(shooting, false)) return;
  const Ray aim = SeeRay1->forwardRay();
  shotgunAnim->play("Shoot");
  playerShootAnim->play("shootGun");
  shootButton->setActive(false);
  ammoCheckHolder->oldShotgunLoaded = false;
  soundHolder->GunShoot();
  scene().place(vetlaHearSound, *noiceDP);
  strike(aim);
}

void shootGun::strike(const Ray& aim) {
  const auto hit = lookFrom(*SeeRay1, aim, range);
  // A collider without a body ends the shot here, so a "vetla" or "beartrap" object reacts only if
  // its collider has one.
  if (!hit || !hit->collider->body()) return;
  hit->collider->body()->addForceAtPosition(aim.direction * float(power), hit->point);
  if (hit->object().hasTag("vetla"))
    (enemyOf(hit->object()) ? *enemyOf(hit->object()) : *Vetla).hitByGun = true;
  else if (hit->object().hasTag("beartrap"))
    hit->object().get<BearTrap>().beartrapShot = true;
}

void shootGunButton::onTouch() { shootHolder->shooting = true; }

void DeliverShotgunParts::onTriggerStay(Collider& other) {
  if (!other.hasTag("Player")) return;
  deliver(Player->havegunDel1, shotgunPart1, *shotgunPart1Hand, *shotgunPart1Table);
  deliver(Player->havegunDel2, shotgunPart2, *shotgunPart2Hand, *shotgunPart2Table);
  deliver(Player->havegunDel3, shotgunPart3, *shotgunPart3Hand, *shotgunPart3Table);
}

void DeliverShotgunParts::deliver(bool& held, bool& placed, Object& inHand, Object& onTable) {
  // onTriggerStay() repeats while he stands there; clearing `held` makes a part count once.
  if (!std::exchange(held, false)) return;
  placed = true;
  onTable.setActive(true);
  inHand.setActive(false);
  dropObjectButton->setActive(false);
  get<AudioSource>().playOneShot(placeObjectSound);
  // `placed` refers to one of these three flags, so the test already includes the part just laid
  // down.
  if (shotgunPart1 && shotgunPart2 && shotgunPart3) assemble();
}

void DeliverShotgunParts::assemble() {
  Shotgun->setActive(true);
  moreAmmo->setActive(true);
  setActive({shotgunPart1Table, shotgunPart2Table, shotgunPart3Table}, false);
}

REGISTER_COMPONENTS(shootGun, shootGunButton, DeliverShotgunParts)

}  // namespace vetla
