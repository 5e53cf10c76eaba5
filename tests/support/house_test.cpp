/*
 * Drives a game in the real house: starts it with chosen settings, waits until the player has the
 * controls, and places him and the enemies where a test wants them. startGame loads the scene in
 * which the other helpers look up their objects. Places are given as points under the feet and are
 * turned into object positions here.
 */
#include "support/house_test.h"

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "items/hand_slot.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"
#include "player/controller.h"

namespace vetla {

void HouseTest::startGame(Game game) {
  // Both settings are stored before the load, so they are in place when the scene starts.
  settings().setInt(difficultyKey, int(game.difficulty));
  settings().setInt(placementKey, game.placementGroup);
  load("Scene");
  if (!runUntilDay(1)) throw PilotError("he never gets out of bed");
  enableEnemies(game.enemies);
}

bool HouseTest::runUntilDay(int day, Seconds longest) {
  // The day's number alone is not enough, since the controls may come later than the count. The
  // counter is a float, but whole days compare exactly.
  return runUntil([&] { return days().daysCounter == float(day) && hasTheControls(); }, longest);
}

bool HouseTest::hasTheControls() { return days().mittPrick->active() && days().joystick->active() && !dayIsEnding(); }

bool HouseTest::dayIsEnding() { return get<theEndOfDay>("GameController").enDayStart; }

void HouseTest::enableEnemies(bool enabled) {
  firstEnemy().setEnabled(enabled);
  secondEnemy().setEnabled(enabled);
}

void HouseTest::putPlayer(Vec3 feet, float yaw) {
  constexpr float clearance = 0.05f;
  // His position is the middle of his body, so half his standing height is added, and a little
  // clearance keeps him from starting inside the floor.
  player().setPosition(feet + worldUp * (standingHeight / 2 + clearance));
  player().setLocalAngles({0, yaw, 0});
}

void HouseTest::putPlayerUnder(Vec3 point) {
  constexpr float storey = 7;
  // The ray reaches 7 down, so the point must lie above the wanted floor and no further from it
  // than that.
  const std::optional<RayHit> floor = engine().physics().raycastScenery({point, worldDown}, storey);
  if (!floor) throw PilotError("there is no floor under " + describe(point));
  putPlayer(floor->point);
  // Gives him time to settle from the clearance onto the floor.
  run(0.1s);
}

void HouseTest::putEnemy(EnemyAIVetla& enemy, Vec3 feet, float yaw) {
  // Her position is at her feet, so unlike his it needs no offset.
  enemy.object().setPosition(feet);
  enemy.object().setLocalAngles({0, yaw, 0});
}

void HouseTest::putEnemyFacingHim(EnemyAIVetla& enemy, Vec3 feet) {
  enemy.object().setPosition(feet);
  enemy.object().setRotation(lookRotation(horizontal(player().position() - feet)));
  enemy.setEnabled(true);
}

void HouseTest::faceAndTap(const Object& thing, std::string_view button) {
  pilot().face(thing);
  pilot().tap(button);
}

// The test is made one unit above the feet, within the body and clear of the floor. A distance of
// 0 means inside.
bool HouseTest::isIn(std::string_view room, Vec3 feet) { return get<Room>(room).distanceTo(feet + worldUp) == 0; }

Vec3 HouseTest::feet() { return get<CharacterController>("Player").feet(); }
pickUp& HouseTest::hand() { return get<pickUp>("Player"); }
Camera& HouseTest::view() { return *engine().graphics().mainCamera(); }
EnemyAIVetla& HouseTest::firstEnemy() { return get<EnemyAIVetla>(firstEnemyName); }
EnemyAIVetla& HouseTest::secondEnemy() { return get<EnemyAIVetla>(secondEnemyName); }
startADay& HouseTest::days() { return get<startADay>("GameController"); }

}  // namespace vetla
