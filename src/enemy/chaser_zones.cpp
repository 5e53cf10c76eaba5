// The zones that alert the farmhand, and those that move him while no one is looking.

#include "enemy/chaser.h"
#include "platform/physics/collider.h"

namespace vetla {
namespace {

void teleportUnlessAlerted(AIfollow& chaser, const Object& place) {
  if (!chaser.seePlayer) chaser.object().reappearAt(place.position());
}

}  // namespace

/// He disturbs a roost, and the farmhand hears it.
class batsTrigger : public Behaviour {
 public:
  Ref<AIfollow> NOS;
  Ref<Object> bats, nextTrigger;

  SCENE_FIELDS(NOS, bats, nextTrigger)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    NOS->seePlayer = NOS->FollowPlayer = true;
    bats->setActive(true);
    nextTrigger->setActive(true);
    object().setActive(false);
  }
};

class MomTeleport : public Behaviour {
 public:
  Ref<AIfollow> mom;
  Ref<Object> teleportPoint;

  SCENE_FIELDS(mom, teleportPoint)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) teleportUnlessAlerted(*mom, *teleportPoint);
  }
};

class TeleportMonster : public Behaviour {
 public:
  Ref<AIfollow> monster;
  Ref<Object> teleportPoint;

  SCENE_FIELDS(monster, teleportPoint)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) teleportUnlessAlerted(*monster, *teleportPoint);
  }
};

/// A place that the farmhand is kept out of.
class teleportAwayTrigger : public Behaviour {
 public:
  Ref<Object> NOS, teleportPointNOS;

  SCENE_FIELDS(NOS, teleportPointNOS)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Maniac")) NOS->setPosition(teleportPointNOS->position());
  }
};

REGISTER_COMPONENTS(batsTrigger, MomTeleport, TeleportMonster, teleportAwayTrigger)

}  // namespace vetla
