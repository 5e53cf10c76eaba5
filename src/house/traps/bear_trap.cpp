#include "house/traps/bear_trap.h"

#include <algorithm>

#include "enemy/senses.h"
#include "enemy/vetla.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/screen_picture.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "player/blood_overlays.h"
#include "player/controller.h"
#include "player/crouch.h"
#include "player/footsteps.h"
#include "player/reach.h"

namespace vetla {
namespace {

constexpr std::string_view heavyItems[] = {
    "vas",   "vas2",        "hammer",     "hanglockkey", "exitkey", "avbitare", "safekey", "weaponkey",    "armborst",
    "arrow", "screwdriver", "plankawalk", "battery",     "kugg1",   "kugg2",    "melon",   "playhousekey", "shotgun"};

constexpr NoiseKind snapNoise{.reachesBoth = false, .removesReplaced = false};
constexpr float secondsLeftAfterItem = 20, secondsLeftAfterShot = 10;
constexpr float trappedHeight = 2.31f;
constexpr float sightOfTheTrapped = 200;
constexpr float reach = 5;
constexpr float fillPerSecond = 0.5f;
/// What lies within this of a sprung trap's middle, and not much above it, lies on the trap.
constexpr float trapHalfWidth = 0.85f, heightOfWhatLiesOnIt = 1;
/// The jaws fling what they close on: out past them, and up.
constexpr float flingOut = 1.8f, flingUp = 2.6f;
/// The farthest a shove moves him in a frame, and the trap with him.
constexpr float dragStep = 0.5f;

/// The sprung trap that a look meets, or that holds him and lies under the first thing the look meets: what lies on it,
/// or whatever his eye has in the way of it as he looks down at it.
Object* sprungTrapSeen(const Scene& scene, const Ray& look, const RayHit& hit) {
  if (hit.object().hasTag(sprungTrapTag)) return &hit.object();
  for (const Ref<Object>& trap : scene.findAllWithTag(sprungTrapTag)) {
    const Vec3 above = hit.point - trap->position();
    if (glm::length(horizontal(above)) <= trapHalfWidth && above.y > -0.1f && above.y <= heightOfWhatLiesOnIt)
      return trap.get();
    if (!trap->get<BearTrap>().playerStuck || look.direction.y >= 0) continue;
    const float along = (trap->position().y - look.origin.y) / look.direction.y;
    const Vec3 down = look.origin + look.direction * along;
    if (along <= reach && glm::length(horizontal(down - trap->position())) <= trapHalfWidth) return trap.get();
  }
  return nullptr;
}

}  // namespace

void BearTrap::start() {
  gameController = scene().find("GameController");
  timerStart = true;
}

void BearTrap::update() {
  findThePlayer();
  if (timerStart && !playerStuck) {
    timer -= deltaTime();
    if (timer < 0) object().destroy();
  }
  if (std::exchange(beartrapShot, false)) beartrapDestroyed();
  keepToHisLeg();
}

// Whatever shoves him, she as she walks into him unseen, drags the trap along, so it stays where he can pry at it. A
// man put down somewhere else all at once leaves it where it lay.
void BearTrap::keepToHisLeg() {
  if (!playerStuck || !player) return;
  // Along the floor only: he may stand on it, and would press it down through the boards.
  const Vec3 here = object().position();
  const Vec3 shove = horizontal(player->get<CharacterController>().feet() + legToTrap_ - here);
  if (shove == Vec3(0) || glm::length(shove) > dragStep) return;
  object().setPosition(here + shove);
}

// What is switched off just now is not found, and keeps the reference from when it was.
void BearTrap::findThePlayer() {
  const auto find = [this](OptionalRef<Object>& field, std::string_view name) {
    if (const Ref<Object> found = scene().find(name)) field = found;
  };
  find(joystick, "JoystickParent");
  find(footstepScriptHolder, "Main Camera");
  find(player, "Player");
  find(playerHead, "CameraShakeAnim");
  find(VetlaEye, "VetlaEyes");
  find(crawlButtonParent, "CrouchButtonParent");
  find(crawlButton, "PlayerHukarSigButton");
  find(allBedButtons, "AllBedButtons");
}

void BearTrap::onTriggerEnter(Collider& other) {
  // In the mouth of a crawl hole it would stand him up through the roof, from where he can't see it to pry it open.
  if (!beartrapOn && timerStart && other.hasTag("Player") && !firstEnemy().playerInHole) {
    snap();
    holdPlayer();
  } else if (!beartrapOn && std::ranges::count(heavyItems, other.object().tag()) > 0) {
    timer = secondsLeftAfterItem;
    snap();
    flingOff(other);
  }
  // Dragged along on his leg it meets floor after floor, but it only lands once.
  if (other.hasTag("golv") && !playerStuck) get<AudioSource>().playOneShot(BeartrapOnFloor);
}

void BearTrap::beartrapDestroyed() {
  if (beartrapOn) return;
  timer = secondsLeftAfterShot;
  snap();
}

void BearTrap::snap() {
  beartrapOn = true;
  get<RigidBody>().setKinematic(true);
  get<Animation>().play("Beartrap");
  get<AudioSource>().playOneShot(ObjectLjud);
  startRoutine(makeNoise(snapNoise));
}

// The jaws meet across the trap's forward axis, so what they close on goes forward or back, off the trap.
void BearTrap::flingOff(Collider& item) {
  const Ref<RigidBody> body = item.body();
  if (!body || body->isKinematic) return;
  const float side = glm::dot(item.object().position() - object().position(), object().forward()) < 0 ? -1 : 1;
  body->setVelocity(horizontal(object().forward()) * side * flingOut + worldUp * flingUp);
}

void BearTrap::holdPlayer() {
  playerStuck = true;
  object().setTag(sprungTrapTag);
  findThePlayer();
  footstepScriptHolder->get<Footsteps>().stopwalk();
  player->get<CharacterController>().setHeight(trappedHeight);
  playerHead->setLocalPosition(standingHeadPosition);
  player->get<FPSControllerNEW>().setSpeeds(frozenSpeeds);
  legToTrap_ = object().position() - player->get<CharacterController>().feet();
  hideControls();
  gameController->get<playerInTheBeartrap>().playerStuck();
  if (VetlaEye && !firstEnemy().hitByArrow && !firstEnemy().hitByGun)
    VetlaEye->get<EnemyEye>().seeRange = sightOfTheTrapped;
}

void BearTrap::hideControls() {
  if (crawlButton) crawlButton->get<playerCrawl>().PlayerHukarSig = false;
  for (const Ref<Object>& control : {joystick, crawlButtonParent, allBedButtons})
    if (control) control->setActive(false);
}

void seeBearTrap::update() {
  if (playerTaken) return;
  const Ray look = SeeRay->forwardRay();
  const auto hit = lookFrom(*SeeRay, look, reach, layerMask);
  if (!hit || hit->object().hasTag("golv")) {
    showButton(false);
    destroyTrap = false;
    return;
  }
  Object* trap = sprungTrapSeen(scene(), look, *hit);
  if (!trap) return;
  showButton(true);
  if (destroyTrap) pryAt(*trap);
}

void seeBearTrap::pryAt(Object& trap) {
  removeBar->setFillAmount(removeBar->fillAmount + deltaTime() * fillPerSecond);
  if (removeBar->fillAmount < 1) return;
  removeBar->setFillAmount(0);
  trap.destroy();
  freePlayer();
}

void seeBearTrap::freePlayer() {
  player->setSpeeds(standingSpeeds);
  player->get<CharacterController>().setHeight(standingHeight);
  setActive({joystick, crawlButton, allBedButtons}, true);
  showButton(false);
  destroyTrap = false;
  get<AudioSource>().playOneShot(removeBeartrapSound);
}

void seeBearTrap::showButton(bool shown) {
  button->get<ScreenPicture>().setEnabled(shown);
  button->seeTrap = shown;
}

void removeBeartrap::start() { removeBar->setFillAmount(0); }

void removeBeartrap::update() {
  if (playerTaken) return;
  if (!seeTrap) {
    removeBar->setFillAmount(0);
    rayHolder->destroyTrap = false;
    return;
  }
  for (const Touch& touch : input().touches()) {
    if (touch.phase != TouchPhase::stationary && touch.phase != TouchPhase::ended) continue;
    if (get<ScreenPicture>().hitTest(touch.position))
      PressButton = rayHolder->destroyTrap = touch.phase == TouchPhase::stationary;
  }
  if (PressButton) return;
  removeBar->setFillAmount(removeBar->fillAmount - deltaTime());
  rayHolder->destroyTrap = false;
}

REGISTER_COMPONENTS(BearTrap, seeBearTrap, removeBeartrap)

}  // namespace vetla
