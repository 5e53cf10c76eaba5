#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "platform/app/program.h"
#include "platform/assets/assets.h"
#include "platform/assets/model.h"
#include "platform/assets/texture.h"
#include "platform/audio/sound_clip.h"
#include "platform/media/film.h"

namespace vetla {
namespace {

// Loading reads only the headers of pictures and sounds, so a file that is damaged further in would ship unnoticed.
// These read every committed file whole.

constexpr int workers = 4;

/// Each file under the folder with that ending, checked by `read`, a few at a time. A ContentError fails the test.
void readEach(const std::string& folder, std::initializer_list<std::string_view> endings,
              const std::function<void(const std::filesystem::path&)>& read) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(findGameRoot() / "assets" / folder))
    if (std::ranges::find(endings, entry.path().extension().string()) != endings.end()) files.push_back(entry.path());
  ASSERT_FALSE(files.empty());

  std::atomic<std::size_t> next = 0;
  const auto readSome = [&] {
    std::vector<std::string> faults;
    for (std::size_t i = next++; i < files.size(); i = next++) {
      try {
        read(files[i]);
      } catch (const ContentError& error) {
        faults.emplace_back(error.what());
      }
    }
    return faults;
  };
  std::vector<std::future<std::vector<std::string>>> running;
  for (int i = 0; i < workers; ++i) running.push_back(std::async(std::launch::async, readSome));
  for (auto& faults : running)
    for (const std::string& fault : faults.get()) ADD_FAILURE() << fault;
}

TEST(CommittedAssets, EveryModelReads) {
  readEach("models", {".glb"}, [](const std::filesystem::path& file) {
    Assets assets(findGameRoot() / "assets");
    Model::read(file, assets);
  });
}

TEST(CommittedAssets, EveryPictureDecodes) {
  readEach("", {".png", ".jpg"}, [](const std::filesystem::path& file) { Pixels::read(file); });
}

TEST(CommittedAssets, EverySoundDecodes) {
  readEach("sounds", {".ogg"}, [](const std::filesystem::path& file) { SoundClip(file.stem(), file).decode(); });
}

TEST(CommittedAssets, EveryVideoDecodes) {
  readEach("videos", {".ogv"}, [](const std::filesystem::path& file) { Film(file).checkWhole(); });
}

}  // namespace
}  // namespace vetla
