/*
 * Shows two blood pictures at full alpha and lets each fade on its own. A splash switches the
 * picture's object on and sets its flag; update() then lowers the alpha until the picture is too
 * faint, and switches both off.
 */
#include "player/blood_overlays.h"

#include "platform/app/engine.h"
#include "platform/render/graphics.h"

namespace vetla {
namespace {

void splash(ScreenPicture& blood, Object& holder) {
  holder.setActive(true);
  blood.setAlpha(ScreenPicture::fullAlpha);
}

/// False once it is gone.
bool fade(ScreenPicture& blood, Object& holder, float amount) {
  constexpr float faintest = 0.02f;
  blood.color.a -= amount;
  if (blood.color.a >= faintest) return true;
  holder.setActive(false);
  return false;
}

}  // namespace

void playerInTheBeartrap::update() {
  // From an alpha of 0.5 down to 0.02 this takes about 24 seconds, and the blow below about 6.
  if (bloodON) bloodON = fade(*bloodScreen, *bloodScreenTexture, 0.02f * deltaTime());
  if (bloodHitON) bloodHitON = fade(*bloodScreenHit, *bloodScreenHitTexture, 0.08f * deltaTime());
}

void playerInTheBeartrap::playerStuck() {
  bloodON = true;
  splash(*bloodScreen, *bloodScreenTexture);
}

void playerInTheBeartrap::playerHit() {
  bloodHitON = true;
  splash(*bloodScreenHit, *bloodScreenHitTexture);
}

void playerInTheBeartrap::expectHit() { engine().graphics().expect(bloodScreenHit->picture); }

REGISTER_COMPONENTS(playerInTheBeartrap)

}  // namespace vetla
