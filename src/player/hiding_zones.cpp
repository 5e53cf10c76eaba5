// Places that hide him for as long as he stands, or crouches, in them.

#include "enemy/vetla.h"
#include "player/player_zone.h"

namespace vetla {

/// He is harder to see here, and she does not sense him near her.
class Cover : public PlayerZone {
 public:
  Ref<EnemyAIVetla> vetla, vetla1;

  SCENE_FIELDS(vetla, vetla1)

 protected:
  void setInside(bool inside) override { vetla->playerHiding = vetla1->playerHiding = inside; }
};

/// A wardrobe.
class gardeTrigger : public Cover {};
/// The cage.
class closePrisonDoorSimple : public Cover {};

namespace {

void setInHole(EnemyAIVetla& enemy, bool inside) {
  enemy.playerInHole = enemy.playerHiding = inside;
  if (inside) enemy.seePlayer = false;
}

}  // namespace

/// Here she can neither spot him nor reach him. She loses sight of him as he goes in: her eye keeps what it saw of a
/// man in a hole, so one who saw him go would hunt him at its mouth for good.
class hideTrigger : public Cover {
  void setInside(bool inside) override {
    setInHole(*vetla, inside);
    setInHole(*vetla1, inside);
  }
};

/// Too low to stand in. She loses sight of him as he crawls in.
class crawlHoleTrigger : public PlayerZone {
 public:
  Ref<EnemyAIVetla> vetla, vetla1;
  Ref<Object> crouchButton;

  SCENE_FIELDS(vetla, vetla1, crouchButton)

 private:
  void setInside(bool inside) override {
    setInHole(*vetla, inside);
    setInHole(*vetla1, inside);
    crouchButton->setActive(!inside);
  }
};

/// The ventilation duct: a crawl hole that fools only the first enemy.
class crawlVentilTrumma : public PlayerZone {
 public:
  Ref<EnemyAIVetla> vetla;
  Ref<Object> vetlaEyes, crouchButton;

  SCENE_FIELDS(vetla, vetlaEyes, crouchButton)

 private:
  void setInside(bool inside) override {
    setInHole(*vetla, inside);
    vetlaEyes->setActive(!inside);
    crouchButton->setActive(!inside);
  }
};

/// Beside a hiding place: shows its button.
class bedTrigger : public PlayerZone {
 public:
  Ref<Object> button;

  SCENE_FIELDS(button)

 private:
  void setInside(bool inside) override { button->setActive(inside); }
};

REGISTER_COMPONENTS(gardeTrigger, closePrisonDoorSimple, hideTrigger, crawlHoleTrigger, crawlVentilTrumma, bedTrigger)

}  // namespace vetla
