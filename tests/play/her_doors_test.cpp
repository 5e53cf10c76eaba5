#include "enemy/senses.h"
#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// She hunts him through the doors of the house, on extrem, where she is fastest.
struct HerDoors : HouseTest {
  void SetUp() override {
    startGame({.difficulty = Difficulty::extrem, .enemies = false});
    enemy().setEnabled(true);
    runFrame();
    enemy().attackDistance = 0;
    player().setActive(false);
  }

  EnemyAIVetla& enemy() { return firstEnemy(); }

  /// Stands her `before` the doorway and him as far beyond it, with the door shut between them.
  void standAtDoor(const std::string& name, float side, float before = 3.5f, float beyondIt = 3) {
    enemy().setEnabled(false);
    doorway_ = object(name + "Doorway").position();
    ahead_ = object(name + "Doorway").forward() * side;
    putEnemy(enemy(), doorway_ - ahead_ * before);
    enemy().object().setRotation(lookRotation(ahead_));
    putPlayer(doorway_ + ahead_ * beyondIt);
    run(1.2s);
  }

  static const DoorKind& kindOf(Object& door) {
    return door.get<Animation>().clips.contains(std::string(doors::small.closeClip)) ? doors::small : doors::inner;
  }

  /// How far past the doorway she has come.
  float beyond() { return glm::dot(enemy().object().position() - doorway_, ahead_); }

  void hunt() {
    enemy().seePlayer = false;
    enemy().seeClosedDoorTimer = 0;
    enemy().setEnabled(true);
  }

  Vec3 doorway_, ahead_;
};

bool shut(const Object& door) { return door.hasTag(doors::inner.closedTag) || door.hasTag(doors::small.closedTag); }

TEST_F(HerDoors, WithTheTeddyShutDoorsHoldHerUntilSheOpensThemAtOnceAndLockedOnesAsEver) {
  const struct {
    std::string name;
    bool locked;
  } cases[] = {{"Kitchen", false},  {"Study", false},    {"Bedroom1", false},    {"Nursery", false},
               {"Bedroom3", false}, {"Workshop", false}, {"GarageStudy", false}, {"Bedrooms", true}};
  for (const auto& [name, locked] : cases)
    for (const float side : {-1, 1}) {
      SCOPED_TRACE(fmt::format("{} from side {}", name, side));
      Object& door = object(name + "Door");
      const bool small = door.get<Animation>().clips.contains(std::string(doors::small.closeClip));
      door.get<Animation>().play(small ? doors::small.closeClip : doors::inner.closeClip);
      standAtDoor(name, side);
      if (locked) door.setTag(std::string(doors::lockedTag));
      ASSERT_TRUE(locked ? door.hasTag(doors::lockedTag) : shut(door)) << door.tag();
      enemy().playerHaveTeddy = true;
      hunt();

      float furthestWhileShut = beyond();
      const auto stillShut = [&] {
        const bool isShut = door.hasTag(locked  ? doors::lockedTag
                                        : small ? doors::small.closedTag
                                                : doors::inner.closedTag);
        if (isShut) furthestWhileShut = std::max(furthestWhileShut, beyond());
        return isShut;
      };
      // A locked one she rattles first, and forces after four seconds.
      EXPECT_TRUE(runUntil([&] { return !stillShut(); }, locked ? 4.5s : 1s));
      EXPECT_LT(furthestWhileShut, -0.5f) << "she is at " << describe(enemy().object().position());
      EXPECT_TRUE(runUntil([&] { return beyond() > 0.5f; }, 4s))
          << "she is at " << describe(enemy().object().position());

      enemy().playerHaveTeddy = false;
      run(1.5s);
    }
}

struct HerDoorsAtRate : HerDoors, testing::WithParamInterface<int> {
  HerDoorsAtRate() { framesPerSecond = GetParam(); }
};

// Pressed while she is still a few steps off, his button saves him on a slow phone as on a fast one: the leaf holds her
// from the moment that it begins to swing, not a frame later, once its watcher has untagged it.
TEST_P(HerDoorsAtRate, ADoorThatHeShutsAFewStepsAheadOfHerSavesHim) {
  constexpr float aFewSteps = 6;  // Under a second of her run on extrem.
  for (const std::string name : {"Kitchen", "Bedroom1"}) {
    SCOPED_TRACE(name);
    Object& door = object(name + "Door");
    door.get<Animation>().play(doors::inner.openClip);
    standAtDoor(name, -1, 7, 2.2f);
    player().setActive(true);
    pilot().face(door.get<Collider>().worldCenter());
    enemy().attackDistance = 4;
    hunt();
    enemy().seePlayer = true;
    ASSERT_TRUE(runUntil([&] { return enemy().distance < aFewSteps; }, 3s));
    pilot().tap("OpenDoorButton");
    EXPECT_FALSE(runUntil([&] { return enemy().playerGetCaught; }, 2s));
    enemy().setEnabled(false);
  }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, HerDoorsAtRate, testing::Values(15, 60), testing::PrintToStringParamName());

// However late it is shut, she stops clear of the leaf, and opens it as she would have if she had found it shut.
TEST_F(HerDoors, ADoorShutInHerFaceHoldsHerClearOfItUntilSheOpensIt) {
  for (const std::string name : {"Kitchen", "Study", "Bedroom1", "Nursery", "Bedroom3", "Workshop"})
    for (const float side : {-1, 1}) {
      SCOPED_TRACE(fmt::format("{} from side {}", name, side));
      Object& door = object(name + "Door");
      const DoorKind& kind = kindOf(door);
      door.get<Animation>().play(kind.openClip);
      standAtDoor(name, side, 6);
      ASSERT_TRUE(door.hasTag(kind.openTag)) << door.tag();
      hunt();
      enemy().vetlaIsFollow = true;
      ASSERT_TRUE(runUntil([&] { return beyond() > -1.0f; }, 3s));
      door.get<Animation>().play(kind.closeClip);

      ASSERT_TRUE(runUntil([&] { return door.hasTag(kind.closedTag); }, 1.5s)) << door.tag();
      float furthest = beyond();
      const bool opened = runUntil(
          [&] {
            furthest = std::max(furthest, beyond());
            return !door.hasTag(kind.closedTag);
          },
          6s);
      EXPECT_TRUE(opened);
      EXPECT_LT(furthest, -1.2f) << "she is at " << describe(enemy().object().position());
      EXPECT_TRUE(runUntil([&] { return beyond() > 0.5f; }, 4s))
          << "she is at " << describe(enemy().object().position());
      run(1.5s);
    }
}

// Shut when she is all but upon him, it saves him: she neither catches him through the closing leaf nor lunges through
// it.
TEST_F(HerDoors, ADoorShutAsSheReachesHimSavesHim) {
  for (const std::string name : {"Kitchen", "Bedroom1", "Bedroom2", "Workshop"})
    for (const float side : {-1, 1}) {
      SCOPED_TRACE(fmt::format("{} from side {}", name, side));
      Object& door = object(name + "Door");
      const DoorKind& kind = kindOf(door);
      door.get<Animation>().play(kind.openClip);
      standAtDoor(name, side, 7, 2.2f);
      ASSERT_TRUE(door.hasTag(kind.openTag)) << door.tag();
      player().setActive(true);
      enemy().attackDistance = 4;
      hunt();
      enemy().seePlayer = true;  // She has seen him, and runs at him.
      ASSERT_TRUE(runUntil([&] { return beyond() > -4 && enemy().distance < enemy().attackDistance + 0.2f; }, 3s));
      ASSERT_FALSE(enemy().playerGetCaught);
      door.get<Animation>().play(kind.closeClip);

      float furthest = beyond();
      const bool shutFirst = runUntil(
          [&] {
            furthest = std::max(furthest, beyond());
            return enemy().playerGetCaught || door.hasTag(kind.closedTag);
          },
          1.5s);
      EXPECT_TRUE(shutFirst && !enemy().playerGetCaught);
      run(0.5s);
      EXPECT_FALSE(enemy().playerGetCaught);
      furthest = std::max(furthest, beyond());
      EXPECT_LT(furthest, -1.2f) << "she is at " << describe(enemy().object().position());

      // Beyond it he has slipped away, and she goes on through.
      player().setActive(false);
      enemy().attackDistance = 0;
      EXPECT_TRUE(runUntil([&] { return beyond() > -0.5f; }, 5s))
          << "she is at " << describe(enemy().object().position());
      run(1.5s);
    }
}

/// A door that opens towards her swings through where she stands as she opens it, and so through her eyes at times.
TEST_F(HouseTest, ALeafThroughHerEyesHidesWhatLiesBeyondIt) {
  startGame({.enemies = false});
  Object& door = object("CellarDoor");
  door.get<Animation>().play(doors::inner.openClip);
  ASSERT_TRUE(runUntil([&] { return door.hasTag(doors::inner.openTag); }, 3s));

  // The open leaf stands square to the wall, about z = 17.9; she looks out of it, along the room, at him.
  EnemyAIVetla& her = firstEnemy();
  her.get<NavAgent>().setEnabled(false);  // It would lift her out of the way of the open leaf.
  const Vec3 eyes{31.5f, 2.5f, 17.93f};
  putEnemy(her, {31.5f, 0, 18.33f}, 180);
  putPlayer({32, 0, 15});
  runFrame();
  ASSERT_LT(glm::distance(her.vetlaEye->position(), eyes), 0.01f) << describe(her.vetlaEye->position());
  const std::optional<RayHit> hisWay =
      engine().physics().linecast(player().position(), eyes, her.vetlaEye->get<EnemyEye>().layerMask);
  ASSERT_TRUE(hisWay && &hisWay->object() == &door) << (hisWay ? hisWay->object().name() : "nothing");
  EXPECT_FALSE(her.seePlayer);

  // Out of it, a step towards him, she sees him.
  putEnemy(her, her.object().position() - worldForward * 0.3f, 180);
  run(0.5s);
  EXPECT_TRUE(her.seePlayer);
}

}  // namespace
}  // namespace vetla
