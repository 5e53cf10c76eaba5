#pragma once

#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class RigidBody;
class placePlanka;
class soundEffects;

/// Those of the three planks across the attic door that have not been taken away.
std::vector<Object*> atticPlanksLeft(const Scene& scene, const Ref<Object>& first, const Ref<Object>& second,
                                     const Ref<Object>& third);

/// The rotten floor, which gives way under him.
class triggerFallFloor : public Behaviour {
 public:
  Ref<RigidBody> bit1, bit2, bit3, bit4;
  Ref<soundEffects> soundHolder;
  Ref<placePlanka> placePlankTrigger;

  SCENE_FIELDS(bit1, bit2, bit3, bit4, soundHolder, placePlankTrigger)

  void onTriggerEnter(Collider& other) override;
};

/// She tears the planks off the attic door when she wants to get through.
class stopVetla : public Behaviour {
 public:
  Ref<Object> planka1, planka2, planka3;
  Sound taBortPlanka;

  SCENE_FIELDS(planka1, planka2, planka3, taBortPlanka)

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vetla
