/*
 * Switches the player between standing and crouching when the button is tapped. Each stance
 * bundles collider height, speeds and head position, and is applied in one go so that they can't
 * disagree.
 */
#include "player/crouch.h"

#include "player/controller.h"
#include "player/player_zone.h"
#include "sound/sound_effects.h"

namespace vetla {

struct playerCrawl::Stance {
  bool crouching;
  float height;
  Speeds speeds;
  Vec3 headPosition;
};

void playerCrawl::update() {
  // Each finger lifted in this frame counts as a tap, so two of them end in the stance he began
  // with.
  for (int taps = button->touchesOn(TouchPhase::ended); taps > 0; --taps) {
    if (PlayerHukarSig)
      standUp();
    else
      crouch();
  }
  button->picture = PlayerHukarSig ? crouchTexture : standTexture;
}

void playerCrawl::standUp() {
  take({.crouching = false, .height = standingHeight, .speeds = standingSpeeds, .headPosition = standingHeadPosition});
  soundHolder->standUp();
}

void playerCrawl::crouch() {
  take({.crouching = true, .height = 1.8f, .speeds = crouchingSpeeds, .headPosition = {0, 0.016f, 0}});
  soundHolder->hukarSig();
}

void playerCrawl::take(const Stance& stance) {
  player->get<CharacterController>().setHeight(stance.height);
  player->setSpeeds(stance.speeds);
  // The two flags must agree: the controller reads one for its head bob, and the next tap reads
  // the other to choose the stance.
  player->playerCrouch = PlayerHukarSig = stance.crouching;
  playerHead->setLocalPosition(stance.headPosition);
}

/// A place too low to stand up in.
class hideCrouchButton : public PlayerZone {
 public:
  Ref<Object> crouchButton;

  SCENE_FIELDS(crouchButton)

 private:
  void setInside(bool inside) override { crouchButton->setActive(!inside); }
};

REGISTER_COMPONENTS(playerCrawl, hideCrouchButton)

}  // namespace vetla
