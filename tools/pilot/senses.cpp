#include "pilot/senses.h"

#include <algorithm>
#include <tuple>

#include "enemy/body.h"
#include "enemy/noise.h"
#include "enemy/vetla.h"
#include "pilot/pilot.h"
#include "pilot/walker.h"
#include "platform/animation/animation.h"
#include "platform/app/log.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"

namespace vetla {
namespace {

constexpr std::string_view enemyNames[Senses::enemies] = {firstEnemyName, secondEnemyName};
/// Quieter than this, a step is lost in the house's own noises.
constexpr float faintest = 0.04f;

const EnemyAIVetla* enemyOf(Pilot& pilot, int index) {
  const Ref<Object> body = pilot.scene().find(enemyNames[index]);
  return body ? &body->get<EnemyAIVetla>() : nullptr;
}

}  // namespace

void Senses::notice() {
  const double now = pilot_.engine().clock().realTime;
  const float sinceLast = float(now - std::exchange(lastNotice_, now));
  // A creak, the bell, a fall: whatever makes them come is loud enough for him too.
  if (const Ref<Object> target = pilot_.scene().find(noiseTargetName); target && target != noiseTarget_) {
    // What he has just done, or let fall: a lever, a blade, a board under him.
    constexpr float hisDoing = 10;
    noiseTarget_ = target;
    noise_ = Impression{.feet = target->position(), .when = now};
    const Ref<Object> player = pilot_.scene().findWithTag("Player");
    noiseHis_ = player && player->active() && glm::distance(player->position(), target->position()) < hisDoing;
    if (noiseHis_) tellOfNoise(*target, *player);
  }
  for (int index = 0; index < enemies; ++index) {
    std::optional<Impression>& impression = impressions_[index];
    const EnemyAIVetla* enemy = enemyOf(pilot_, index);
    // He sees her fall, and she rises far off.
    if (!enemy || enemy->knockedOut() || !enemy->object().active()) {
      impression.reset();
      continue;
    }
    const bool seen = inView(*enemy);
    if (!seen && !heard(*enemy)) continue;
    const Vec3 feet = enemy->object().position();
    float speed = 0;
    if (impression && impression->age(now) < 1.5f && sinceLast > 0) {
      const float moved = levelDistance(feet, impression->feet) / std::max(impression->age(now), sinceLast);
      speed = glm::mix(impression->speed, moved, std::min(1.0f, impression->age(now) * 2));
    }
    impression = Impression{.feet = feet,
                            .facing = normalizedOrZero(horizontal(enemy->object().forward())),
                            .speed = speed,
                            .when = now,
                            .seen = seen};
  }
  // The music rises as she sets off after him: where he last knew of her then is where it began.
  const bool hunting = hunted();
  if (hunting && !wasHunted_) {
    constexpr float justNow = 1;
    huntBegan_.reset();
    for (int index = 0; index < enemies; ++index)
      if (const EnemyAIVetla* enemy = enemyOf(pilot_, index);
          enemy && enemy->huntPlayer && impressions_[index] && impressions_[index]->age(now) < justNow)
        huntBegan_ = impressions_[index];
  }
  wasHunted_ = hunting;
}

// For one who follows his play: what made the noise, and where he was.
void Senses::tellOfNoise(const Object& target, const Object& player) const {
  constexpr float nearest = 1;
  std::string maker = "something", room = "outside every room";
  float best = nearest;
  for (const Object* object : pilot_.scene().allObjects()) {
    if (const float away = glm::distance(object->position(), target.position());
        object->find<NoiseMaker>() && away < best)
      std::tie(best, maker) = std::tuple(away, object->path());
    if (const Room* found = object->find<Room>(); found && found->distanceTo(player.position()) == 0)
      room = object->name();
  }
  const Vec3 feet = player.position();
  log::info("win, at {:.1f} s: makes a noise: {}, he in {} at ({:.1f} {:.1f}) {}{}", pilot_.engine().clock().realTime,
            maker, room, feet.x, feet.z,
            pilot_.walker().lastRanAlongTheLattice() ? "running the lattice" : "on a planned way",
            hunted() ? ", hunted" : "");
}

bool Senses::hunted() const {
  for (int index = 0; index < enemies; ++index)
    if (const EnemyAIVetla* enemy = enemyOf(pilot_, index);
        enemy && enemy->live() && enemy->huntPlayer && !enemy->knockedOut())
      return true;
  return false;
}

void Senses::forget() {
  impressions_ = {};
  noise_.reset();
  noiseHis_ = false;
  forgotAt_ = pilot_.engine().clock().realTime;
  huntBegan_.reset();
  wasHunted_ = false;
}

bool Senses::inView(const EnemyAIVetla& enemy) const {
  constexpr float waist = 1.5f, head = 2.6f;
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!camera) return false;
  const Vec3 eye = camera->object().position();
  for (const float height : {head, waist}) {
    const Vec3 point = enemy.object().position() + worldUp * height;
    const Vec3 seen = camera->worldToViewport(point);
    if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 || seen.z <= 0) continue;
    if (glm::distance(eye, point) > camera->farClipPlane) continue;
    // A ray that begins inside his body or ends inside hers would meet that first.
    constexpr float pastBodies = 0.8f;
    const Vec3 way = normalizedOrZero(point - eye);
    if (!pilot_.engine().physics().linecast(eye + way * pastBodies, point - way * pastBodies)) return true;
  }
  return false;
}

bool Senses::heard(const EnemyAIVetla& enemy) const {
  const Audio& audio = pilot_.engine().audio();
  const auto loudness = [&](const Component* holder) {
    const AudioSource* source = holder ? holder->object().find<AudioSource>() : nullptr;
    return source ? audio.loudnessOf(*source) : 0.0f;
  };
  return std::max(loudness(enemy.animationHolder.get()), loudness(enemy.vetlaSounds.get())) > faintest;
}

}  // namespace vetla
