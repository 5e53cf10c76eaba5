/*
 * Brings the real house to the point where the player is up and his button shows, then disables
 * both enemies so that they leave a test alone. The helpers stand him on a floor and press the
 * open button on a thing.
 */
#include "support/quiet_house.h"

#include "enemy/vetla.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

namespace vetla {

void QuietHouse::SetUp() {
  load("Scene");
  runFrame();
  ASSERT_TRUE(runUntil([&] { return object("Player").active() && pilot().showing("PlayerHukarSigButton"); }, 40s));
  for (const char* enemy : {"VetlaParent", "VetlaParent (1)"}) get<EnemyAIVetla>(enemy).setEnabled(false);
}

void QuietHouse::standUnder(Vec3 point) {
  Object& player = object("Player");
  const float halfHeight = player.get<CharacterController>().height / 2;
  // He is lifted out of the way first, so the ray cannot hit his own body.
  player.setPosition(point + worldUp * 100.0f);
  const std::optional<RayHit> floor = engine().physics().raycast({point, worldDown}, 6);
  ASSERT_TRUE(floor) << "no floor under " << describe(point);
  player.setPosition(floor->point + worldUp * (halfHeight + 0.05f));
  run(0.1s);
}

void QuietHouse::pressOn(const Object& thing) {
  pilot().face(thing);
  run(0.05s);
  pilot().tap("OpenDoorButton");
}

}  // namespace vetla
