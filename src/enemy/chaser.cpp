/*
 * Runs the farmhand frame by frame: his walking and standing, his freeze and flinch, and the doors
 * in his way. Each update measures the distances first, since patrol and chase both decide by
 * them. `stopFollow` tells patrol from chase, and `footstepPlaying` keeps the step sounds from
 * starting afresh each frame.
 */
#include "enemy/chaser.h"

#include "enemy/chaser_voice.h"
#include "house/doors/door_kinds.h"
#include "house/traps/wardrobe.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {
constexpr float walkClipSpeed = 1.4f;
constexpr float flinchSeconds = 2;
constexpr float doorRayLength = 6;
constexpr float doorPauseSeconds = 3;
}  // namespace

void AIfollow::start() {
  navComponent = get<NavAgent>();
  if (!player) player = scene().find("Player");
  get<AudioSource>().play(maniacFootstepsWalk);
  // He counts as having given up already, or `headForTarget` would have him give up a chase in the
  // first frame.
  stopFollow = StucktimerOnOff = true;
  findWaypoints();
  monsterHeadAnim->play("ManiacHeadAnim");
  animationHolder->setSpeed("Walk", walkClipSpeed);
  animationHolder->crossFade(navComponent->moving() ? "Walk" : "idle");
  breathSoundHolder->maniacBreathSlow();
}

void AIfollow::update() {
  // Either state skips all the rest, so his patience, waypoint and door timers stand still. The
  // freeze comes first and leaves a flinch half done.
  if (monsterIsFreezed) return freeze();
  if (monsterHurt) return flinch();

  measure();
  walkOrStand();
  maniacHandSmash->setActive(seePlayer);
  losePatience();
  decide();
  waitAtWaypoint();
  headForTarget();
  look();
  handleDoors();
  turnToUnseenPlayer();
  runWatchdog();
}

void AIfollow::freeze() {
  if (std::exchange(disableMonster, true)) return;
  halt();
  animationHolder->setSpeed("attack", 0);
  animationHolder->setSpeed("Walk", 0);
  breathSoundHolder->maniafreezed();
}

void AIfollow::flinch() {
  // Equal only before a flinch has begun to count, as its end puts back this same constant. After
  // a frame of 0.02 seconds it is 1.98, and the opening isn't repeated.
  if (timerCount2 == flinchSeconds) {
    animationHolder->crossFade("hurt");
    monsterHand->setEnabled(false);
    halt();
  }
  timerCount2 -= deltaTime();
  if (timerCount2 >= 0) return;

  monsterHurt = false;
  monsterHand->setEnabled(true);
  timerCount2 = flinchSeconds;
}

void AIfollow::measure() {
  navComponent->updateRotation = true;
  distance = object().distanceTo(*player);
  distanceWaypoint = object().distanceTo(*target);
}

void AIfollow::walkOrStand() {
  maniacMoving = navComponent->moving();
  if (!maniacMoving) return stand();

  animationHolder->setSpeed("Walk", walkClipSpeed);
  animationHolder->crossFade("Walk");
  if (!std::exchange(footstepPlaying, true))
    get<AudioSource>().play(stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow);
}

void AIfollow::stand() {
  animationHolder->crossFade("idle");
  get<AudioSource>().stop();
  footstepPlaying = false;
}

void AIfollow::halt() { navComponent->speed = 0; }

// He never stops for a door of his own accord: its door stop holds him until it opens.
void AIfollow::handleDoors() {
  const auto hit = physics().raycast(yellowRay2->forwardRay(), doorRayLength);
  if (!hit) return;

  Object& door = hit->object();
  for (const DoorKind* kind : {&doors::old, &doors::oldLeft})
    if (door.hasTag(kind->closedTag)) return openAfterPause(door, kind->openClip, seeClosedDoorTimer);

  for (const WardrobeLeaf& leaf : {leftWardrobeLeaf, rightWardrobeLeaf}) {
    if (!seePlayer || !door.hasTag(leaf.shutTag)) continue;
    openAfterPause(door, leaf.openClip, seeClosedGarderobDoorTimer);
    if (seeClosedGarderobDoorTimer <= 0) seeClosedGarderobDoorTimer = doorPauseSeconds;
    return;
  }
  // Reached when the ray meets something other than a door he is to open; a ray that meets nothing
  // leaves the count as it stands.
  seeClosedDoorTimer = doorPauseSeconds;
}

// Called each frame that the ray rests on such a door. `countdown` is the caller's own timer, so
// the pause adds up across frames.
void AIfollow::openAfterPause(Object& door, std::string_view openClip, float& countdown) {
  countdown -= deltaTime();
  if (!navComponent->moving()) stand();
  if (countdown > 0) return;
  door.get<Animation>().play(openClip);
  if (stopFollow) stand();
}

REGISTER_COMPONENTS(AIfollow)

}  // namespace vetla
