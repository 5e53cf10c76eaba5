#include "enemy/senses.h"

#include <array>

#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "house/traps/cage.h"
#include "platform/render/camera.h"
#include "player/crouch.h"

namespace vetla {
namespace {

/// Squared, by how many of crouching and hiding he is doing.
using SightRanges = std::array<float, 3>;

constexpr SightRanges sightRanges(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::normal: return {700, 500, 300};
    case Difficulty::hard:
    case Difficulty::extrem: return {800, 600, 400};
    default: return {200, 150, 100};
  }
}

constexpr NoiseKind creak{.resetsSearchTimer = false, .removesReplaced = false};
constexpr float gloatingHeadStart = 4;  ///< Seconds of a search that count as done.

}  // namespace

void EnemyEye::start() {
  layerMask = ~layerMask;
  seeRange = storedDifficulty(settings()) == Difficulty::hard ? 250 : 200;
  cam = get<Camera>();
}

void EnemyEye::update() {
  seeRange = squaredSightRange();
  const Vec3 eye = myTransform->position(), point = target->position();
  // Until she sees him, only a clear line to him, near and in her view, changes anything: spare her the line.
  const bool couldSee =
      glm::dot(point - eye, point - eye) < seeRange && inView(point) && !vetla->playerInPrison && !vetla->playerInHole;
  if (!vetla->seePlayer && !couldSee) return;
  const auto hit = physics().linecast(eye, point, layerMask);
  if (!hit) return;

  if (!endsOnHim(*hit)) {
    vetla->seePlayer = false;
  } else if (glm::dot(point - eye, point - eye) < seeRange) {
    if (!inView(point))
      vetla->seePlayer = false;
    else if (!vetla->playerInPrison && !vetla->playerInHole)
      vetla->seePlayer = true;
  }
}

bool EnemyEye::hasClearLine() const {
  const auto hit = physics().linecast(myTransform->position(), target->position(), layerMask);
  return hit && endsOnHim(*hit);
}

bool EnemyEye::endsOnHim(const RayHit& hit) const {
  // A line from inside something meets nothing of it, and eyes in a swinging leaf would see through the leaf: the way
  // back from him must be as clear.
  return hit.object().name() == target->name() &&
         !physics().linecast(target->position(), myTransform->position(), layerMask);
}

float EnemyEye::squaredSightRange() const {
  return sightRanges(storedDifficulty(settings()))[playerCrouch->PlayerHukarSig + vetla->playerHiding];
}

bool EnemyEye::inView(Vec3 point) const {
  const Vec3 seen = cam->worldToViewport(point);
  return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

void VetlaHear::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player")) startRoutine(makeNoise(creak, PlayerLjud));
}

void vetlaSeePlayerTrigger::reveal(const Collider& other) {
  if (!other.hasTag("Player")) return;
  // Her near sense reaches through the stair's panelled sides, which her eye does not.
  for (const auto& enemy : {vetla, vetla1})
    if (enemy->playerNearVetla && enemy->vetlaEye->get<EnemyEye>().hasClearLine()) enemy->seePlayer = true;
}

void vetlaClosePrisondoor::onTriggerEnter(Collider& other) {
  if (other.hasTag("vetla") && !playerEscaped && !vetla->seePlayer) receiveVisit();
  if (!other.hasTag("Player")) return;
  vetla->playerInPrison = vetla->playerHiding = false;
  playerEscaped = true;
}

void vetlaClosePrisondoor::receiveVisit() {
  vetla->prisondoorClosed = !firstTime;
  if (firstTime) return;

  firstTime = true;
  vetla->vetlaHearObject = false;
  vetla->startTimerSearch = true;
  vetla->timerSearch = gloatingHeadStart;
  noiceObjects->setActive(false);
  camSound->soundOff = true;
}

REGISTER_COMPONENTS(EnemyEye, VetlaHear, vetlaSeePlayerTrigger, vetlaClosePrisondoor, turnOffVeyes)

}  // namespace vetla
