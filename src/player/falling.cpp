#include "player/falling.h"

#include "player/controller.h"
#include "sound/ambience.h"
#include "sound/sound_effects.h"

namespace vetla {

void playerFallingSound::update() {
  if (!soundPlaying)
    shiftVolume(-2);
  else if (fadingSound)
    fadingSound = !raiseTo(1, 2.2f);
}

void playerFallingSound::playerFalling() {
  if (soundPlaying) return;
  source().play(fallWindSound);
  soundPlaying = fadingSound = true;
}

/// At the top of a long drop: from here on his time in the air counts.
class stratFallTimer : public fadeBGsounds {
 public:
  Ref<FPSControllerNEW> player;

  MORE_SCENE_FIELDS(fadeBGsounds, player)

 private:
  void onPlayerEnter() override { player->fallTimerStarted = true; }
};

/// At the bottom of a harmless drop: one thud, until it is switched on again.
class playerLandBR : public Behaviour {
 public:
  Ref<soundEffects> soundHolder;

  SCENE_FIELDS(soundHolder)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    soundHolder->playerLandBRSound();
    object().setActive(false);
  }
};

/// Brings him back if he falls out of the world.
class playerResetFloor : public Behaviour {
 public:
  Ref<Object> player, playerResetPos;

  SCENE_FIELDS(player, playerResetPos)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("resetfloor")) player->setPosition(playerResetPos->position());
  }
};

REGISTER_COMPONENTS(playerFallingSound, stratFallTimer, playerLandBR, playerResetFloor)

}  // namespace vetla
