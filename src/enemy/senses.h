#pragma once

#include "enemy/noise.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"
#include "player/player_zone.h"

namespace vetla {

class Camera;
class EnemyAIVetla;
class camLampBlink;
class playerCrawl;

/// Decides every frame whether she sees him. Once she does, only losing the line or the view ends it; distance doesn't.
class EnemyEye : public Behaviour {
 public:
  LayerMask layerMask = 1 << 10;  ///< What she sees through. Inverted at start.
  Ref<Object> myTransform;
  Ref<Object> target;  ///< The object that has his collider.
  OptionalRef<Camera> cam;
  Ref<EnemyAIVetla> vetla;
  float seeRange = 0;  ///< Squared.
  Ref<playerCrawl> playerCrouch;

  SCENE_FIELDS(layerMask, myTransform, target, cam, vetla, seeRange, playerCrouch)

  void start() override;
  void update() override;

  /// Nothing stands between her eye and him, looked at from either end, whether or not he is in her view.
  bool hasClearLine() const;

 private:
  float squaredSightRange() const;
  bool inView(Vec3 point) const;
  /// The line from her eye has met him, and nothing lies on the way back.
  bool endsOnHim(const RayHit& hit) const;
};

/// A creaking board.
class VetlaHear : public NoiseMaker {
 public:
  Sound PlayerLjud;

  MORE_SCENE_FIELDS(NoiseMaker, PlayerLjud)

  void onTriggerEnter(Collider& other) override;
};

/// A place where an enemy who is near him knows he is there, whichever way she faces, if nothing stands between them.
class vetlaSeePlayerTrigger : public Behaviour {
 public:
  Ref<EnemyAIVetla> vetla, vetla1;

  SCENE_FIELDS(vetla, vetla1)

  void onTriggerStay(Collider& other) override { reveal(other); }
  void onTriggerExit(Collider& other) override { reveal(other); }

 private:
  void reveal(const Collider& other);
};

/// Outside the cage. On her first visit she silences the alarm and lingers to gloat.
class vetlaClosePrisondoor : public Behaviour {
 public:
  Ref<EnemyAIVetla> vetla;
  Ref<Object> noiceObjects;
  Ref<camLampBlink> camSound;
  bool firstTime = false;  ///< She has been here.
  bool playerEscaped = false;

  SCENE_FIELDS(vetla, noiceObjects, camSound, firstTime, playerEscaped)

  void onTriggerEnter(Collider& other) override;

 private:
  void receiveVisit();
};

/// Notes whether he is in the attic.
class turnOffVeyes : public PlayerZone {
 public:
  bool Onvinden = false;

  SCENE_FIELDS(Onvinden)

 private:
  void setInside(bool inside) override { Onvinden = inside; }
};

}  // namespace vetla
