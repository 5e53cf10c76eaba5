#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class EnemyAIVetla;

/// The inside of the sauna: a place for him to hide, and a trap for her.
class BastuTrigger : public Behaviour {
 public:
  Ref<EnemyAIVetla> vetla, vetla1;

  SCENE_FIELDS(vetla, vetla1)

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

/// The bar across the sauna's door, which breaks when the door is forced against it.
class bomDestroyTrigger : public Behaviour {
 public:
  Sound taBortPlanka;
  bool soundPlaying = false;
  Ref<EnemyAIVetla> vetla, vetla1;

  SCENE_FIELDS(taBortPlanka, soundPlaying, vetla, vetla1)

  void onTriggerEnter(Collider& other) override;

 private:
  Routine destroyPlank();
};

/// Zones on the way to the sauna, so that its steam exists only while he is near.
template <bool on>
class SteamSwitch : public Behaviour {
 public:
  Ref<Object> bastuSteam;

  SCENE_FIELDS(bastuSteam)

  void onTriggerEnter(Collider& other) override;
};

class TriggerBastuOn : public SteamSwitch<true> {};
class TriggerBastuOff : public SteamSwitch<false> {};

}  // namespace vetla
