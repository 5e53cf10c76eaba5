#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"
#include "player/reach.h"

namespace vetla {

class AudioSource;

/// The creak of the well's winch.
class vevarBrunnLjud : public Behaviour {
 public:
  OptionalRef<AudioSource> audioSource;
  Sound vevLjud;
  bool PlayerVevar = false;  ///< The crank turns.
  bool soundPlaying = false;

  SCENE_FIELDS(audioSource, vevLjud, PlayerVevar, soundPlaying)
  SCENE_METHODS(&vevarBrunnLjud::vevar, &vevarBrunnLjud::vevarInte)

  void start() override;
  void update() override;
  void vevar();
  void vevarInte();
};

/// Winds the bucket up while he looks at the crank and holds its button.
class playerVevar : public Behaviour {
 public:
  LayerMask layerMask = reachThroughLayer;  ///< What the ray passes through, until `start` inverts it.
  bool vevInPlace = false, playerHoldButton = false, noMoreVev = false, playerTaken = false;
  Ref<Object> brunnsVevButton, doorRay, rope, winch;
  Ref<vevarBrunnLjud> brunnsLjud;

  SCENE_FIELDS(layerMask, vevInPlace, playerHoldButton, noMoreVev, playerTaken, brunnsVevButton, doorRay, rope, winch,
               brunnsLjud)

  void start() override { layerMask = ~layerMask; }
  void update() override;

 private:
  void wind(Object& crank);
};

/// The crank's button.
class vevaBrunnsVev : public Behaviour {
 public:
  Ref<playerVevar> brunnsVevScriptHolder;
  Ref<vevarBrunnLjud> brunnsLjud;

  SCENE_FIELDS(brunnsVevScriptHolder, brunnsLjud)

  void update() override;
};

/// Stretches an upright piece of rope, one unit long, from where it is up to `top`.
class TautRope : public Behaviour {
 public:
  Ref<Object> top;

  SCENE_FIELDS(top)

  void update() override;
};

/// Stops the crank for good when the rope is all the way up.
class stopRopeTrigger : public Behaviour {
 public:
  Ref<playerVevar> vevaHolder;
  Ref<Object> vev, vevButton;
  Ref<vevarBrunnLjud> brunnsLjud;

  SCENE_FIELDS(vevaHolder, vev, vevButton, brunnsLjud)

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vetla
