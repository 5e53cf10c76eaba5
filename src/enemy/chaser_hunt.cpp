// The farmhand's chase, from the alert until he gives up.

#include "enemy/chaser.h"
#include "enemy/chaser_voice.h"
#include "enemy/facing.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

constexpr float patienceSeconds = 10, patienceAtWardrobeSeconds = 4;
constexpr float chaseSpeed = 7.6f, chaseClipSpeed = 2, chaseStoppingDistance = 4.5f;
constexpr float attackClipSpeed = 1.2f, windUpSeconds = 0.5f;
constexpr float bewilderedSeconds = 5;

}  // namespace

// Runs before `decide`, which clears `attackingPlayer`, so it goes by the attack of the last
// frame.
void AIfollow::losePatience() {
  if (seePlayer && !attackingPlayer) {
    playerVisibleTimer -= deltaTime();
    if (playerVisibleTimer <= 0) {
      seePlayer = false;
      playerVisibleTimer = patienceSeconds;
    }
  }

  if (!playerHiding) {
    reduseraTimerHiding = false;
  } else if (!reduseraTimerHiding && playerVisibleTimer > patienceAtWardrobeSeconds) {
    // One cut for each stay in the wardrobe: 9 seconds left become 4, while 3 are left alone. If
    // he sees the player afterwards, `look` gives him the full 10 again and they stand.
    reduseraTimerHiding = true;
    playerVisibleTimer = patienceAtWardrobeSeconds;
  }
}

void AIfollow::decide() {
  // An attack lasts only while he keeps it up. His patience stands still during one, and would never run out.
  attackingPlayer = false;
  if (!seePlayer) return;
  if (playerHiding) return decideAtWardrobe();

  // With the default ranges he strikes at 3 and runs at 8; at 12 nothing is done here, and his
  // patience runs down.
  if (distance <= attackRange) {
    target = player;
    if (!seeLockerDoor) attack();
  } else if (distance <= seeRange) {
    followPlayer();
    // `followPlayer` has just set the running clip. This starts it, and not again until
    // `FollowPlayer` has been cleared.
    if (!std::exchange(FollowPlayer, true)) get<AudioSource>().play();
  }
}

void AIfollow::decideAtWardrobe() {
  if (!PlayerVisible) {
    followPlayer();
    if (ManiacSeeLocker) ManiacOpenLocker = true;
  } else if (distance <= attackRange) {
    attack();
  }
}

void AIfollow::headForTarget() {
  // Uses the target of the moment; one set below becomes the destination in the next frame.
  navComponent->setDestination(target->position());
  if (!seePlayer) {
    noteComingAndGoing();
    if (!stopFollow) giveUp();
    return;
  }

  target = player;
  if (distance > seeRange) return;
  stopFollow = false;
  // Left out during an attack, as it would give him back the speed that the blow takes away.
  if (!attackingPlayer) followPlayer();
}

void AIfollow::look() {
  const auto hit = physics().raycast(yellowRay1->forwardRay(), yellowRayLenght);
  // With no hit `PlayerVisible` keeps its last value; a wall in the way clears it.
  if (!hit || !seePlayer) return;
  PlayerVisible = hit->object().hasTag("Player");
  if (PlayerVisible) playerVisibleTimer = patienceSeconds;
}

void AIfollow::turnToUnseenPlayer() {
  if (!seePlayer || PlayerVisible || distance > attackRange) return;
  // At 0.1 and a frame of 0.02 seconds this makes 0.002 of the turn that is left, so it slows as
  // he comes round.
  turnLevelToward(object(), target->position(), deltaTime() * RobotRotatespeed);
  navComponent->stoppingDistance = chaseStoppingDistance;
}

void AIfollow::followPlayer() {
  if (monsterIsFreezed) return;
  if (!std::exchange(maniacSeePlayer, true)) {
    breathSoundHolder->maniacBreathFast();
    screamSoundHolder->maniacSeePlayer();
    footstepPlaying = false;  // So that his running steps take over from his walking ones.
  }
  get<AudioSource>().clip = maniacFootstepsFollow;
  navComponent->stoppingDistance = chaseStoppingDistance;
  navComponent->speed = chaseSpeed;
  startHittingPlayer = false;
  if (!navComponent->moving()) return stand();

  animationHolder->setSpeed("Walk", chaseClipSpeed);
  animationHolder->crossFade("Walk");
}

void AIfollow::attack() {
  stopHittingPlayer = false;
  attackingPlayer = true;
  startRoutine(attackPlayer());
}

Routine AIfollow::attackPlayer() {
  if (monsterIsFreezed) co_return;
  FollowPlayer = false;
  // `attack` clears the flag beforehand; a scene call that finds it set only silences and halts
  // him.
  const bool strikes = !stopHittingPlayer;
  if (strikes) {
    animationHolder->setSpeed("attack", attackClipSpeed);
    animationHolder->crossFade("attack");
    co_await seconds(windUpSeconds);
  }
  get<AudioSource>().stop();
  startHittingPlayer = strikes;
  halt();
}

void AIfollow::giveUp() {
  // His speed comes back in `randomNavAfterAttack`, after 5 seconds here and 10 there, unless the
  // patrol sends him off sooner.
  startRoutine(stopfollowPlayer());
  stopFollow = true;
  stand();
  halt();
  FollowPlayer = false;
}

Routine AIfollow::stopfollowPlayer() {
  if (monsterIsFreezed) co_return;
  if (std::exchange(maniacSeePlayer, false)) breathSoundHolder->maniacBreathSlow();
  waypointWaitTime = true;
  timerStop = false;
  co_await seconds(bewilderedSeconds);
  startRoutine(randomNavAfterAttack());
  FollowPlayer = false;
}

}  // namespace vetla
