/*
 * Turns a noise into flags on the enemies and a marker in the scene. `makeNoise` alerts them
 * first, then retires the marker that stands, places the next at the noisy object and plays the
 * clip, as far as the `NoiseKind` allows. Markers are told apart by name alone, so a rename is
 * what makes one old.
 */
#include "enemy/noise.h"

#include "enemy/vetla.h"
#include "platform/audio/audio_source.h"

namespace vetla {
namespace {

constexpr float targetSeconds = 5;
constexpr float replacedTargetSeconds = 0.5f;

void alert(EnemyAIVetla& enemy, const NoiseKind& kind) {
  enemy.vetlaHearObject = true;
  enemy.startTimerSearch = enemy.VetlaSearching = false;
  if (kind.resetsSearchTimer) enemy.timerSearch = 0;
}

/// Switched on or not: things go on falling after a game over has taken the enemies away.
EnemyAIVetla& enemyNamed(const Scene& scene, std::string_view name) {
  return Ref<Object>(scene.lookUp(name))->get<EnemyAIVetla>();
}

}  // namespace

Routine NoiseMaker::makeNoise(NoiseKind kind, Sound clip) {
  alert(firstEnemy(), kind);
  if (kind.reachesBoth) alert(secondEnemy(), kind);

  // The standing marker is renamed before the next is placed, so a search under the first name
  // can't return the one being replaced.
  const auto current = scene().find(noiseTargetName);
  bool places = true, sounds = true;
  if (current) {
    current->setName(std::string(oldNoiseTargetName));
    sounds = kind.soundsOverCurrent;
  } else if (const auto old = scene().find(oldNoiseTargetName)) {
    old->destroy();
    places = kind.placesOverOld;
    sounds = kind.soundsOverOld;
  }
  if (places) scene().place(spawnObject, object());
  if (sounds && clip) get<AudioSource>().playOneShot(clip);

  if (!current || !kind.removesReplaced) co_return;
  co_await seconds(replacedTargetSeconds);
  // Looked up afresh, because during the wait it may have gone by its own timer or through another
  // noise.
  if (const auto old = scene().find(oldNoiseTargetName)) old->destroy();
}

EnemyAIVetla& NoiseMaker::firstEnemy() {
  if (!Vetla) Vetla = enemyNamed(scene(), firstEnemyName);
  return *Vetla;
}

EnemyAIVetla& NoiseMaker::secondEnemy() {
  if (!Vetla1) Vetla1 = enemyNamed(scene(), secondEnemyName);
  return *Vetla1;
}

void destroyTempNav::start() { object().destroy(targetSeconds); }

REGISTER_COMPONENTS(destroyTempNav)

}  // namespace vetla
