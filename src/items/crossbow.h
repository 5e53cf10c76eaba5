#pragma once

#include "house/props/noisy_props.h"
#include "ui/touch_buttons.h"

namespace vetla {

class pickUp;
class soundEffects;

/// Looses the crossbow's dart at what he aims at. With nothing in the sights, the press waits.
class ShootArrow : public Behaviour {
 public:
  bool shooting = false;  ///< A press of the button.
  Ref<Object> SeeRay, bulletSpawn, shootButton;
  Template arrow;
  Ref<Object> laddad, Oladdad, Arrow;  ///< The bow drawn, the bow slack, and the dart that lies on it.
  Ref<pickUp> arrowCheckHolder;
  Ref<soundEffects> soundHolder;

  SCENE_FIELDS(shooting, SeeRay, bulletSpawn, shootButton, arrow, laddad, Oladdad, Arrow, arrowCheckHolder, soundHolder)

  void update() override;

 private:
  void unload();
  void launchAt(Vec3 target);
};

class shootArrowButton : public TouchButton {
 public:
  Ref<ShootArrow> shootHolder;

  SCENE_FIELDS(shootHolder)

  shootArrowButton() : TouchButton(TouchPhase::began) {}

 private:
  void onTouch() override;
};

/// A dart in flight. It puts the first enemy to sleep, sticks for a moment, and drops as one that he can pick up.
class arrowHit : public Behaviour {
 public:
  bool timer = false;  ///< It has flown too long to hurt anyone.
  bool noMoreHit = false;
  float depth = 0;
  OptionalRef<EnemyAIVetla> Vetla;
  Template arrow;

  SCENE_FIELDS(timer, noMoreHit, depth, Vetla, arrow)

  void start() override { startRoutine(fly()); }
  void update() override { findHer(); }
  void onTriggerEnter(Collider& other) override;

 private:
  void findHer();
  Routine fly();
  Routine stickIn(Ref<Object> victim);
};

/// A dart on the loose. The first enemy hears it land.
class arrowFalls : public NoisyProp {
 public:
  OptionalRef<Object> objectResetPos;

  MORE_SCENE_FIELDS(NoisyProp, objectResetPos)

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace vetla
