/*
 * Lets the player wind up the well's rope by looking at the crank and holding a button on the
 * screen. `vevaBrunnsVev` turns touches into `playerHoldButton`, `playerVevar` casts the ray and
 * winds while that flag is set, and the sound component follows `PlayerVevar`. `stopRopeTrigger`
 * ends the winding through `noMoreVev`.
 */
#include "house/traps/well.h"

#include "platform/audio/audio_source.h"
#include "platform/gui/screen_picture.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "player/reach.h"

namespace vetla {
namespace {

constexpr float reach = 4;
constexpr Vec3 turnPerFrame{0, 0, 2.5f};
constexpr float ropeSpeed = 0.5f;

}  // namespace

void vevarBrunnLjud::start() { audioSource = get<AudioSource>(); }

void vevarBrunnLjud::update() {
  if (!PlayerVevar)
    audioSource->stop();
  else if (!soundPlaying)
    audioSource->play(vevLjud);
  soundPlaying = PlayerVevar;
}

void vevarBrunnLjud::vevar() {
  if (!std::exchange(PlayerVevar, true)) audioSource->play(vevLjud);
}

void vevarBrunnLjud::vevarInte() {
  if (std::exchange(PlayerVevar, false)) audioSource->stop();
}

void playerVevar::update() {
  if (!vevInPlace || noMoreVev) return;
  const auto hit = playerTaken ? std::nullopt : lookFrom(*doorRay, reach, layerMask);
  if (!hit || hit->object().hasTag("grus") || hit->object().hasTag(untagged)) {
    brunnsVevButton->setActive(false);
    playerHoldButton = brunnsLjud->PlayerVevar = false;
  } else if (hit->object().hasTag("brunnsvev")) {
    brunnsVevButton->setActive(true);
    if (playerHoldButton) wind(hit->object());
  }
}

void playerVevar::wind(Object& crank) {
  crank.rotateLocal(turnPerFrame);
  winch->rotateLocal(turnPerFrame);
  // Scaled by frame time: a frame of 0.02 seconds moves the rope 0.5 * 0.02 = 0.01 units.
  rope->setPosition(rope->position() - rope->forward() * ropeSpeed * deltaTime());
  brunnsLjud->PlayerVevar = true;
}

void vevaBrunnsVev::update() {
  for (const Touch& touch : input().touches()) {
    if (!get<ScreenPicture>().hitTest(touch.position)) continue;
    // Lifting the finger clears the sound flag too, because `playerVevar::update` leaves it set
    // while he still looks at the crank.
    if (touch.phase == TouchPhase::stationary)
      brunnsVevScriptHolder->playerHoldButton = true;
    else if (touch.phase == TouchPhase::ended)
      brunnsVevScriptHolder->playerHoldButton = brunnsLjud->PlayerVevar = false;
  }
}

void TautRope::update() { object().setLocalScale({1, top->distanceTo(object()), 1}); }

void stopRopeTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("stoprope")) return;
  // From now on `playerVevar::update` returns at once, so the button and the flags have to be
  // reset here.
  vevaHolder->noMoreVev = true;
  vevaHolder->playerHoldButton = false;
  vev->setTag(untagged);
  vevButton->setActive(false);
  brunnsLjud->PlayerVevar = false;
}

REGISTER_COMPONENTS(vevarBrunnLjud, playerVevar, vevaBrunnsVev, TautRope, stopRopeTrigger)

}  // namespace vetla
