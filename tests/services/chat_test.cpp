/*
 * Plays through the messenger scene as a user would, with its typed messages, audio and video
 * calls and the camera picture, and checks what is shown and heard. Tests load the scene, tap its
 * controls, let simulated time pass and compare the rows of the conversation, the two audio
 * sources or the pictures. Answers and calls run on timers, so the lengths of the waits are chosen
 * to fall just before or after an event.
 */
#include "services/chat.h"

#include <gmock/gmock.h>

#include "platform/adverts/adverts.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/widgets.h"
#include "platform/media/device_camera.h"
#include "platform/media/video_player.h"
#include "platform/render/graphics.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

using testing::ElementsAre;

class Messenger : public LaunchTest {
 protected:
  Messenger() { framesPerSecond = 20; }

  ChatScript& chat() { return get<ChatScript>("Chat"); }
  bool heard() { return chat().audioSource->isPlaying() || chat().audioSource1->isPlaying(); }
  Rect rectOf(std::string_view path) { return placementOf(object(path)).rect; }
  // The first child is no message and is left out, so the list must have at least that one child.
  std::span<Object* const> rows() { return std::span(object("ChatContent").children()).subspan(1); }

  std::vector<std::string> conversation() {
    std::vector<std::string> lines;
    for (const Object* row : rows()) lines.push_back(row->findAllBelow<Text>().front()->text);
    return lines;
  }

  int voicesHeard() {
    int count = 0;
    for (int voice = 1; voice <= 5; ++voice) count += timesPlayed(fmt::format("vetla/call_voice_{}", voice));
    return count;
  }

  void toggle(std::string_view control) {
    tap(control);
    run(0.3s);
  }
};

TEST_F(Messenger, IsAnUprightPictureInTheWindowUntilHeLeaves) {
  host.screenSize = {640, 360};
  launch();
  openMenu();
  tap("ChatButton");
  ASSERT_EQ(scene().name(), "FakeCall");
  // A 9:16 picture 360 high is 202.5 wide, rounded to 203. Centred in 640 it runs from about 218
  // to 421, so columns 216 and 423 below must stay dark while 220 and 419 are lit.
  EXPECT_EQ(engine().screenSize(), Vec2(203, 360));
  EXPECT_EQ(rectOf("AdvertBanner").y, 0);
  EXPECT_LE(rectOf("AdvertBanner").height, rectOf("Message7").y);

  pilot().draw();
  const Pixels window = engine().graphics().readScreen();
  const auto lit = [&](int x, int y) { return window.at(x, y).b > 0.05f; };
  EXPECT_THAT((std::vector{lit(216, 2), lit(220, 2), lit(419, 2), lit(423, 2)}), ElementsAre(false, true, true, false));
  // The rectangle is relative to the picture, so the picture's corner in the window is added.
  // Pixel rows count from the top but the interface's y counts upwards, hence 360 minus y below.
  const Vec2 face = engine().screen().corner() + rectOf("Introduction/Face").center();
  EXPECT_GT(window.at(int(face.x), 360 - int(face.y)).r, 0.2f) << "what a list clips must move with the picture";

  engine().setWindowSize({360, 780});
  EXPECT_EQ(engine().screenSize(), Vec2(360, 780)) << "a phone that has turned is filled";
  engine().setWindowSize({640, 360});

  tap("BackButton");
  EXPECT_EQ(scene().name(), "Menu");
  EXPECT_EQ(engine().screenSize(), Vec2(640, 360));
  EXPECT_GT(rectOf("AdvertBanner").y, 300);
}

TEST_F(Messenger, SheTypesAndAnswersEachMessageInTurn) {
  load("FakeCall");
  chat()._userMsg = {"Är du där?", "Hello"};
  chat()._botMsg = {"Ja", "Hush"};
  tap("Message0");
  run(0.5s);
  tap("Message1");
  EXPECT_THAT(conversation(), ElementsAre("Är du där?", "...", "Hello", "..."));
  EXPECT_EQ(rows()[0]->child(0).get<Widget>().size.x, 220);
  run(1.2s);
  // The first answer takes its own "..." away and is added at the end, so it lands below the
  // second question's placeholder. That question is 1.2s old here and still unanswered.
  EXPECT_THAT(conversation(), ElementsAre("Är du där?", "Hello", "...", "Ja"));
  run(0.6s);
  ASSERT_THAT(conversation(), ElementsAre("Är du där?", "Hello", "Ja", "Hush"));
  EXPECT_EQ(timesPlayed("ui/message"), 2);
  EXPECT_FALSE(rows()[2]->findDescendant("Face")->active());
  EXPECT_TRUE(rows()[3]->findDescendant("Face")->active());
}

TEST_F(Messenger, EveryLineFitsItsBubbleAndTheNewestIsInView) {
  load("FakeCall");
  auto& list = get<ScrollList>("Conversation");
  for (std::size_t index = 0; index < chat()._userMsg.size(); ++index) {
    // Scrolling away first makes sure that it is the new line that brings the view back to the
    // end.
    list.scrollBy(-300);
    tap(fmt::format("Message{}", index));
    run(1.7s);
    EXPECT_NEAR(placementOf(*rows().back()).rect.y, rectOf("Conversation").y, 1);
  }
  for (const Object* row : rows()) {
    const Text& words = *row->findAllBelow<Text>().front();
    const Placement room = placementOf(words.object());
    // The rectangle is in pixels, so it is scaled back to the text's own units before it is
    // compared with what measure returns.
    const Vec2 size = room.rect.size() / room.pixelsPerUnit;
    EXPECT_LE(words.measure(size.x).y, size.y) << words.text;
  }
  // This is far more than the list holds, so it also checks that scrolling stops with the
  // introduction at the top edge.
  list.scrollBy(-1e6f);
  EXPECT_NEAR(rectOf("Introduction").y + rectOf("Introduction").height,
              rectOf("Conversation").y + rectOf("Conversation").height, 1);
}

TEST_F(Messenger, ACallRingsThenSheTalksOnUntilHeHangsUpAndAnAdvertFollows) {
  launch();
  load("FakeCall");
  tap("AudioCallButton");
  // She answers after ten seconds: 9.6 is still ringing, and 9.6 + 30.8 = 40.4 is thirty seconds
  // into the talk, as the status says.
  run(9.6s);
  EXPECT_TRUE(heard());
  EXPECT_EQ(timesPlayed("ui/ringtone"), 1);
  EXPECT_EQ(voicesHeard(), 0);
  run(30.8s);
  EXPECT_GE(voicesHeard(), 3);
  EXPECT_EQ(timesPlayed("ui/call_background"), 1);
  EXPECT_EQ(textOf("AudioCall/Status"), "0:30");
  toggle("VolumeBtn");
  EXPECT_FALSE(chat().audioSource1->isPlaying());
  toggle("VolumeBtn");
  EXPECT_TRUE(chat().audioSource1->isPlaying());

  tap("EndAudioCall");
  const int voices = voicesHeard();
  EXPECT_FALSE(heard() || engine().adverts().fillsScreen());
  run(0.4s);
  tap("AdvertClose");
  run(20s);
  EXPECT_EQ(voicesHeard(), voices);
}

TEST_F(Messenger, SheNeverAnswersACallThatHeEndedWhileItRang) {
  load("FakeCall");
  tap("VideoCallButton");
  run(5s);
  tap("EndVideoCall");
  // Runs past the moment when she would have answered, to catch an answer left pending by the
  // hang-up.
  run(10s);
  EXPECT_FALSE(heard() || chat().isAudioCalling || get<RawImage>("HerVideo").enabled());
}

TEST_F(Messenger, EachVideoCallShowsHerOnceSheAnswersAndItsControlsWork) {
  load("FakeCall");
  // The second round shows that a call can start afresh after the first was hung up.
  for (int calls = 0; calls < 2; ++calls) {
    tap("VideoCallButton");
    EXPECT_FALSE(showing("HerVideo"));
    run(10.1s);
    EXPECT_TRUE(showing("HerVideo") && get<VideoPlayer>("HerVideo").playing);
    // The first pass switches the three controls off, the second switches them on again.
    for (const bool on : {false, true}) {
      for (const char* control : {"HerPictureBtn", "VideoVolumeBtn", "OwnPictureBtn"}) toggle(control);
      EXPECT_EQ(showing("HerVideo"), on);
      EXPECT_EQ(showing("SelfView"), on);
      EXPECT_EQ(chat().audioSource->mute || chat().audioSource1->mute, !on);
    }
    tap("EndVideoCall");
    EXPECT_FALSE(heard() || get<VideoPlayer>("HerVideo").playing);
  }
}

struct TestCamera : DeviceCamera {
  bool filming = false;

  bool start(Vec2) override { return filming = true; }
  void stop() override { filming = false; }
  std::optional<Pixels> takePicture() override { return Pixels{4, 2, std::vector<std::uint8_t>(32, 200)}; }
};

TEST_F(Messenger, TheFrontCameraFilmsOnlyDuringAVideoCall) {
  const auto back = std::make_shared<TestCamera>(), front = std::make_shared<TestCamera>();
  back->frontFacing = false;
  front->verticallyMirrored = true;
  front->rotation = 90;
  // The front camera comes second, so simply taking the first in the list would fail this test.
  host.cameras = [=] { return std::vector<std::shared_ptr<DeviceCamera>>{back, front}; };
  load("FakeCall");
  const Picture nobody = get<RawImage>("SelfView").texture;
  run(1s);
  EXPECT_FALSE(front->filming);

  tap("VideoCallButton");
  EXPECT_EQ(get<RawImage>("SelfView").texture->size(), Vec2(4, 2));
  EXPECT_EQ(get<AspectFitter>("SelfView").aspectRatio, 2);
  // A vertically mirrored picture is flipped by a negative y scale, and a rotation of 90 is undone
  // by turning it -90.
  EXPECT_EQ(object("SelfView").localScale(), Vec3(1, -1, 1));
  EXPECT_NEAR(object("SelfView").localAngles().z, -90, 0.1);
  tap("SwitchCameraBtn");
  EXPECT_TRUE(front->filming && !back->filming);

  engine().goToBackground();
  EXPECT_FALSE(front->filming);
  // The call is still on, so the first frame after the background takes the camera up again.
  runFrame();
  EXPECT_TRUE(front->filming);
  tap("EndVideoCall");
  EXPECT_FALSE(front->filming);
  EXPECT_EQ(get<RawImage>("SelfView").texture, nobody);
}

}  // namespace
}  // namespace vetla
