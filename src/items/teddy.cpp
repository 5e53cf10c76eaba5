/*
 * Lets the teddy pass through the player, brings it back when it meets the reset floor, and runs
 * the cradle scene. A teddy entering the cradle sends off the enemies that have not caught him and
 * sets `fadeDown`. update() then lowers its alpha frame by frame, and at zero shows `ossmira`,
 * destroys the teddy and stores the setting.
 */
#include "items/teddy.h"

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "items/lost_items.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/settings/settings.h"

namespace vetla {
namespace {

constexpr float fadePerSecond = 0.3f;

}  // namespace

void teddyFalls::start() {
  objectResetPos = scene().find(resetPointName);
  player = scene().find("Player");
  // If there is no player yet, onTriggerEnter() does this at the first contact.
  if (player) letPass(*player);
}

void teddyFalls::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player"))
    letPass(other.object());
  else if (other.hasTag(resetFloorTag))
    bringBack(*ParentObject, *objectResetPos);
}

void teddyFalls::letPass(const Object& him) {
  physics().ignoreCollision(ParentObject->get<Collider>(), him.get<CharacterController>());
}

void teddyInVagga::onTriggerEnter(Collider& other) {
  // Refused only if both enemies have caught him; update() is stricter and holds the fade while
  // either has.
  if (!other.hasTag("teddy") || (vetla->playerGetCaught && vetla1->playerGetCaught)) return;
  sendAway(*vetla);
  sendAway(*vetla1);
  teddyTexture = other.object();
  // Without the tag, the fading teddy can neither set this off again nor be taken through
  // offerItem().
  teddyTexture->setTag(untagged);
  fadeDown = true;
  gameController->ossmiraAppeard = true;
}

void teddyInVagga::sendAway(EnemyAIVetla& enemy) {
  if (!enemy.playerGetCaught) enemy.object().reappearAt(VetlaStartPos->position());
}

void teddyInVagga::update() {
  if (!fadeDown || vetla->playerGetCaught || vetla1->playerGetCaught) return;
  rend = teddyTexture->get<Renderer>();
  rend->shader = shader1;
  // From an alpha of 1, at 0.3 a second, the fade lasts about 3.3 seconds.
  rend->color.a -= fadePerSecond * deltaTime();
  if (rend->color.a > 0) return;

  fadeDown = false;
  ossmira->setActive(true);
  teddyTexture->destroy();
  settings().setInt(teddyInPlaceKey, 1);
}

REGISTER_COMPONENTS(teddyFalls, teddyInVagga)

}  // namespace vetla
