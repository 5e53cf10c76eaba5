/*
 * Plays and decodes films, converts a camera's picture and looks for cameras, using a real video
 * along with cut, damaged and made-up files. The player test goes through a whole scene, where the
 * video drives both the texture of a RawImage and an AudioSource on the same object. The others
 * call the decoder and converters directly, without building a scene.
 */
#include <fstream>
#include <sstream>

#include "platform/audio/audio_source.h"
#include "platform/gui/widgets.h"
#include "platform/media/device_camera.h"
#include "platform/media/film.h"
#include "platform/media/video_player.h"
#include "platform/media/yuv.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct Media : GameTest {
  std::filesystem::path call = host.root / "assets/videos/vetla_call.ogv";
};

TEST_F(Media, AVideoMovesKeepsTimeAndComesRoundToTheSamePictures) {
  build(R"(
objects:
  - name: Screen
    Canvas: {}
    RawImage: {}
    AudioSource: {clip: ui/call_background, loop: true}
    VideoPlayer: {video: vetla_call, soundTrack: .}
)");
  // Returns a copy of the pixels, so `early` keeps its picture while the player goes on changing
  // the texture.
  const auto shown = [&] { return get<RawImage>("Screen").texture->pixels(); };
  run(1.02s);
  const Pixels early = shown();
  EXPECT_EQ(Vec2(early.width, early.height), Vec2(360, 640));
  run(3s);
  EXPECT_TRUE(shown().rgba != early.rgba);
  run(5s);
  // This is 1.02 + 3 + 5 = 9.02 s in, eight seconds after `early` was taken, and the film has come
  // round to the same picture.
  EXPECT_TRUE(shown().rgba == early.rgba);

  get<VideoPlayer>("Screen").setMute(true);
  EXPECT_TRUE(get<AudioSource>("Screen").isPlaying() && get<AudioSource>("Screen").mute);
  get<VideoPlayer>("Screen").stop();
  run(1s);
  // The player holds the picture it stopped at, which was the one equal to `early`.
  EXPECT_TRUE(shown().rgba == early.rgba);
  EXPECT_FALSE(get<AudioSource>("Screen").isPlaying());
}

TEST_F(Media, AFileThatIsNoFilmIsAnErrorAndOneCutShortOrDamagedPlaysWhatIsLeftButFailsTheCheck) {
  const ScratchFolder folder;
  std::stringstream read;
  read << std::ifstream(call, std::ios::binary).rdbuf();
  const std::string bytes = read.str();
  for (const std::filesystem::path& file : {folder.path() / "absent", folder.write("header", bytes.substr(0, 200)),
                                            host.root / "assets/sounds/ui/click.ogg"})
    EXPECT_THROW(Film{file}, ContentError) << file;

  Film half(folder.write("half", bytes.substr(0, bytes.size() / 2))), whole(call);
  EXPECT_LT(half.frameCount(), whole.frameCount());
  // An index past the end gives the last frame there is, so the half film answers with the same
  // picture as the whole one at that index.
  EXPECT_TRUE(half.frame(whole.frameCount()).rgba == whole.frame(half.frameCount() - 1).rgba);

  const std::filesystem::path damaged = folder.write("damaged", bytes);
  damageMiddle(damaged);
  for (const std::filesystem::path& file : {folder.path() / "half", damaged})
    EXPECT_THROW(Film(file).checkWhole(), ContentError) << file;
  whole.checkWhole();
  // The check must leave the film usable: its first frame still equals that of a newly opened one.
  EXPECT_TRUE(whole.frame(0).rgba == Film(call).frame(0).rgba);
}

TEST_F(Media, ACamerasPackedRowsBecomeTheRightColours) {
  // Black beside white, over red; each row is padded.
  const std::uint8_t bytes[] = {16, 128, 235, 128, 0, 0, 81, 90, 81, 240, 0, 0};
  // A row is 6 bytes long: four for its two pixels, then two of padding. Taking 4 instead would
  // start the second row in the padding.
  const Pixels pixels = YuvPicture::packed(bytes, 2, 2, 6).toPixels();
  const auto rgb = [&](int x, int y) { return Vec3(pixels.at(x, y).r, pixels.at(x, y).g, pixels.at(x, y).b); };
  EXPECT_NEAR_POINT(rgb(0, 0), Vec3(0), 0.01f);
  EXPECT_NEAR_POINT(rgb(1, 0), Vec3(1), 0.01f);
  EXPECT_NEAR_POINT(rgb(1, 1), Vec3(1, 0, 0), 0.01f);
}

TEST_F(Media, WhatIsNoCameraIsPassedOver) {
  const ScratchFolder devices;
  // An empty ordinary file that merely bears a device's name.
  devices.write("video0", "");
  EXPECT_TRUE(findDeviceCameras(devices.path()).empty());
  EXPECT_TRUE(findDeviceCameras(devices.path() / "absent").empty());
}

}  // namespace
}  // namespace vetla
