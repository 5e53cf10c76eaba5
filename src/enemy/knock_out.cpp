/*
 * Takes a knocked-out enemy from her flight to her return. The flying body gives way to a ragdoll
 * in the same pose; a lying body waits, fades and sets `startTimer`; then the respite runs out and
 * both enemies come back at drawn starts. `playerFallDead` cuts short the lying and the respite,
 * but not the fade.
 */
#include "enemy/knock_out.h"

#include <array>

#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace vetla {
namespace {
constexpr float extremLieSeconds = 15;
constexpr float fadePerSecond = 0.2f;
constexpr float flightSeconds = 5;
}  // namespace

void copyPose(const Object& from, Object& to) {
  for (Object* part : to.children()) {
    // Matched by name at any depth, so a body needs distinct part names. A part without a namesake
    // is passed over, but its children are still tried.
    if (const Object* counterpart = from.findDescendant(part->name())) part->moveTo(*counterpart);
    copyPose(from, *part);
  }
}

float vetlaToRestart::respiteSeconds() const {
  switch (storedDifficulty(settings())) {
    case Difficulty::normal: return 30;
    case Difficulty::easy: return 90;
    default: return 0;
  }
}

void vetlaToRestart::update() {
  if (!startTimer) return;
  timerCount -= deltaTime();
  if (timerCount < 0 || playerFallDead) respawn();
}

void vetlaToRestart::respawn() {
  startTimer = playerFallDead = false;
  // For the next fall, at the difficulty that is set now.
  timerCount = respiteSeconds();
  Object &first = Vetla->object(), &second = Vetla1->object();
  first.setActive(false);
  second.setActive(false);

  const std::array starts{VetlaStartPos1, VetlaStartPos2, VetlaStartPos3, VetlaStartPos4};
  const int draw = random().between(1, int(starts.size()));
  RandomNR = float(draw);
  first.setPosition(starts[draw - 1]->position());
  // Counts from the other end: a draw of 1 gives places 1 and 4, a draw of 2 gives 2 and 3. With
  // an even number of starts the two never share one.
  second.setPosition(starts[starts.size() - draw]->position());

  first.setActive(true);
  VetlaBody->setActive(true);
  second.setActive(true);
  // Either of them may be the one who fell.
  Vetla1->vetlaDisaper->setActive(true);
  noArrow();
}

void vetlaToRestart::noArrow() {
  Vetla->recover();
  Vetla1->recover();
}

void RagdollFade::start() {
  gameController = scene().find("GameController")->get<vetlaToRestart>();
  startRoutine(lieStill());
}

Routine RagdollFade::lieStill() {
  co_await seconds(storedDifficulty(settings()) == Difficulty::extrem ? extremLieSeconds : fadeStartTime);
  ragdollFade = true;
}

void RagdollFade::update() {
  if (gameController->playerFallDead) ragdollFade = true;
  if (!ragdollFade) return;

  setActive({Bat, Eyes, Tand, leg1Texture, leg2Texture}, false);
  rend->shader = shader2;
  // Takes 5 seconds from full strength; `timerCount`, not the colour, decides when the body goes.
  for (const auto& part : {ragdollTexture, Hair}) part->color.a -= fadePerSecond * deltaTime();

  timerCount -= deltaTime();
  if (timerCount >= 0) return;
  ragdollFade = false;
  gameController->startTimer = true;
  object().destroy();
}

Routine spawnRagdoll::settle() {
  co_await seconds(flightSeconds);
  copyPose(object(), scene().place(vetlaRagdoll, object()));
  object().destroy();
}

void ragdollFallSound::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv")) get<AudioSource>().playOneShot(ObjectLjud);
}

REGISTER_COMPONENTS(vetlaToRestart, RagdollFade, spawnRagdoll, ragdollFallSound)

}  // namespace vetla
