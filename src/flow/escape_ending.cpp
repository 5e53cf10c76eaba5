#include "flow/escape_ending.h"

#include "items/teddy.h"
#include "platform/animation/animation.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/settings/settings.h"

namespace vetla {
namespace {
constexpr float lastFadeSpeed = 0.6f;
constexpr float fogUnitsPerSecond = 9;
constexpr float ghostFadePerSecond = 0.3f;
}  // namespace

void startEndScene::start() {
  // The pause stays on the screen through the escape's darkness, and pressed in the house's last frame it would leave
  // the clock stopped here, where there is no panel to start it again: the ending would never play nor lead anywhere.
  clock().timeScale = 1;
  const bool withGhost = settings().getInt(teddyInPlaceKey) == 1;
  setActive({vetla1, cam1}, !withGhost);
  setActive({vetla2, cam2}, withGhost);
  startRoutine(withGhost ? startTheEnd2() : startTheEnd1());
}

Routine startEndScene::startTheEnd1() {
  co_await fadeIn(fadeBlackSpeed);
  co_await seconds(5);
  fog = true;
  co_await seconds(2);
  vetla1Anim->play("VetlaMoveCamera");
  vetlaAnim->play("idle");
  co_await seconds(1);
  soundEffects->setActive(true);
  co_await goDark(lastFadeSpeed);
  readyToMainMenu();
}

Routine startEndScene::startTheEnd2() {
  co_await fadeIn(fadeBlackSpeed);
  co_await seconds(5);
  ossmiraFade = fog = true;
  co_await seconds(3);
  co_await goDark(lastFadeSpeed);
  readyToMainMenu();
}

void startEndScene::update() {
  if (fog) closeInFog();
  if (ossmiraFade) fadeGhost();
}

void startEndScene::fadeGhost() {
  for (Renderer* part : ossmiraTexture->findAllBelow<Renderer>())
    part->color.a -= ghostFadePerSecond * fadeSpeed * deltaTime();
}

void startEndScene::closeInFog() {
  float& end = graphics().fog.endDistance;
  end = glm::max(0.0f, end - fogUnitsPerSecond * deltaTime());
  fog = end > 0;
}

void animationSpeed1::start() {
  CameraAnim->setSpeed("EndBookCamera", 0.5f);
  CameraAnim->play("EndBookCamera");
}

REGISTER_COMPONENTS(startEndScene, animationSpeed1)

}  // namespace vetla
