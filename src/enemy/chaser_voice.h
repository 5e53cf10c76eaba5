#pragma once

#include "sound/sound_effects.h"

namespace vetla {

/// The farmhand's breathing. Each sound cuts off the one before.
class maniacBreath : public Behaviour {
 public:
  Sound breathSlow, breathFast, hurt, freezed;

  SCENE_FIELDS(breathSlow, breathFast, hurt, freezed)
  SCENE_METHODS(&maniacBreath::maniacBreathSlow, &maniacBreath::maniacBreathFast, &maniacBreath::maniachurt,
                &maniacBreath::maniafreezed)

  void start() override;
  void maniacBreathSlow() { breathe(breathSlow); }
  void maniacBreathFast() { breathe(breathFast); }
  void maniachurt() { breathe(hurt); }
  void maniafreezed() { breathe(freezed); }

 private:
  void breathe(const Sound& sound);
};

/// His cries, and the sound of a blow that lands.
class maniacScream : public SoundsAtPoint {
 public:
  Sound seePlayerSound, hitSword, scream;

  SCENE_FIELDS(seePlayerSound, hitSword, scream)
  SCENE_METHODS(&maniacScream::maniacSeePlayer, &maniacScream::swordHit, &maniacScream::ManiacScream)

  void maniacSeePlayer();
  void swordHit() { play(hitSword); }
  void ManiacScream() { play(scream); }
};

/// Marks his striking hand.
class ManiacArmSmash : public Behaviour {
 public:
  Sound smashSound;

  SCENE_FIELDS(smashSound)
};

}  // namespace vetla
