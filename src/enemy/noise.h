#pragma once

#include <string_view>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class EnemyAIVetla;

/// The marker that the enemies walk to. There is at most one; the one before it lingers under the second name.
inline constexpr std::string_view noiseTargetName = "TempNavObjects(Clone)";
inline constexpr std::string_view oldNoiseTargetName = "TempNavObjects(Clone)Old";

/// How one kind of noise differs from the usual, which is that of a dropped item.
struct NoiseKind {
  bool reachesBoth = true;  ///< Else only the first enemy hears it.
  bool resetsSearchTimer = true;
  // Where there is a target already, which becomes the old one:
  bool soundsOverCurrent = true;
  bool removesReplaced = true;  ///< After half a second, which `makeNoise` waits out.
  // Where there is only an old target, which is removed:
  bool placesOverOld = false;
  bool soundsOverOld = false;
};

/// Something that calls the enemies to where it is.
class NoiseMaker : public Behaviour {
 public:
  OptionalRef<EnemyAIVetla> Vetla, Vetla1;  ///< Found by name if unset.
  Template spawnObject;                     ///< The noise target.

  SCENE_FIELDS(Vetla, Vetla1, spawnObject)

 protected:
  /// Alerts the enemies and moves the noise target here. A `clip` is played on this object's audio source.
  Routine makeNoise(NoiseKind kind, Sound clip = {});
  EnemyAIVetla& firstEnemy();
  EnemyAIVetla& secondEnemy();
};

/// Gives a noise target its short life.
class destroyTempNav : public Behaviour {
 public:
  void start() override;
};

}  // namespace vetla
