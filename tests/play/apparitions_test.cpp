/*
 * Sets off the scripted frights in the house and follows them by the clock. The enemies are off,
 * so only the apparitions act; each test triggers one by switching it on or moving the player,
 * then runs time and checks visibility, sounds and removal.
 */
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct Apparitions : HouseTest {
  void SetUp() override { startGame({.enemies = false}); }
};

TEST_F(Apparitions, OssmiraComesTwiceAndIsGone) {
  object("Ossmira").setActive(true);
  // The phases follow one another without a reset, ending at 5, 9, 14 and 18 s; the mist is still
  // on as each begins and off after the last.
  for (const auto& [duration, strength] : {std::pair{5s, 0.75f}, {4s, 0.15f}, {5s, 0.9f}, {4s, 0.3f}}) {
    EXPECT_TRUE(get<ParticleEmitter>("Ossmira/Mist").emit);
    run(duration);
    for (const char* part : {"Ossmira/Body", "Ossmira/Hair"}) EXPECT_NEAR(get<Renderer>(part).color.a, strength, 0.03f);
  }
  EXPECT_FALSE(get<ParticleEmitter>("Ossmira/Mist").emit);
  EXPECT_EQ(timesPlayed("music/ossmira"), 1);
  run(3.2s);
  EXPECT_FALSE(scene().find("Ossmira"));
  run(5.5s);
  EXPECT_FALSE(get<AudioSource>("HuntMusic").isPlaying());
}

TEST_F(Apparitions, TheManikinTurnsItsHeadToHimAndLaterLosesIt) {
  const Ref<Object> head = object("LandingManikin/Head");
  for (const float z : {28.0f, 24.0f, 28.0f}) {
    putPlayer({26, 7, z});
    run(1.5s);
  }
  // A dot product above 0.99 allows about 8 degrees, with the difference in height left out.
  EXPECT_GT(glm::dot(head->forward(), glm::normalize(horizontal(player().position() - head->position()))), 0.99f);
  EXPECT_EQ(timesPlayed("chaser/manikin_turn"), 1);
  run(30s);
  EXPECT_TRUE(head);
  run(1s);
  EXPECT_FALSE(head);
}

TEST_F(Apparitions, EachFaceShowsOnceAndBriefly) {
  struct Scare {
    const char *zone, *face;
    float delay, duration;
  };
  for (const auto& [zone, name, delay, duration] :
       {Scare{"SecretRoomScare", "FacePicture", 0, 0.1f}, Scare{"PlayhouseScare", "PlayhouseHead", 5, 1},
        Scare{"FarLoftScare", "FarLoftHead", 5, 1}}) {
    const Ref<Object> face = object(name);
    // The face may have been removed by now, so the reference is tested before it is used.
    const auto shows = [&] { return face && face->active(); };
    player().setPosition(object(zone).position());
    if (delay > 0) {
      EXPECT_FALSE(runUntil(shows, Seconds(delay - 0.1f))) << name;
    }
    EXPECT_TRUE(runUntil(shows, 0.3s)) << name;
    run(Seconds(duration + 0.05f));
    // Longer than the longest delay of 5 s, so a second showing would be seen.
    EXPECT_FALSE(runUntil(shows, 6s)) << name;
    EXPECT_FALSE(scene().find(zone));
  }
  EXPECT_EQ(timesPlayed("chaser/face_scare"), 3);
}

}  // namespace
}  // namespace vetla
