#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "pilot/pilot.h"
#include "platform/scene/behaviour.h"
#include "platform/settings/settings.h"

namespace vetla {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

/// The real engine on a stepped clock. Using an absent reference fails the test.
class GameTest : public testing::Test {
 protected:
  /// Change these before the first call below.
  Host host = defaultHost();
  int framesPerSecond = 60;
  bool faultsExpected = false;

  /// Loads a scene written in the test. References that it leaves out get stand-ins. No frame has run yet.
  void build(const std::string& yaml);
  /// Loads one of the game's own scenes.
  void load(const std::string& name);
  /// Ends the run; the next call begins another.
  void restart();

  void run(Seconds duration) { pilot().wait(duration.count()); }
  void runFrame() { pilot().runFrame(); }
  [[nodiscard]] bool runUntil(const std::function<bool()>& done, Seconds longest) {
    return pilot().waitUntil(done, longest.count());
  }

  Pilot& pilot();
  Engine& engine() { return pilot().engine(); }
  Scene& scene() { return pilot().scene(); }
  Settings& settings() { return engine().settings(); }
  Object& object(std::string_view path) { return pilot().object(path); }
  template <class T>
  T& get(std::string_view path) {
    return object(path).get<T>();
  }

  /// Makes a call as a scene would write it: "Object.method".
  void call(const std::string& written);

  /// How often the sound of that name has started.
  int timesPlayed(std::string_view sound) const;
  bool logged(std::string_view partOfLine) const;
  int timesLogged(std::string_view partOfLine) const;

  void TearDown() override;

 private:
  static Host defaultHost();

  std::vector<std::string> played_, log_;
  std::unique_ptr<Pilot> pilot_;
};

/// A folder that goes away with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::filesystem::path& name, std::string_view text) const;
  /// Fills the folder with links to the game's files, all but one, which is copied so that it can be damaged; returns
  /// the copy. The folder can then be a Host's root.
  std::filesystem::path copyOfGameWithOwn(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path_;
};

#define EXPECT_NEAR_POINT(actual, expected, tolerance) \
  EXPECT_LE(glm::distance(actual, expected), tolerance) << #actual " is " << describe(actual)

/// Overwrites some bytes in the middle of a file, as a failing disk would, and leaves its header whole.
void damageMiddle(const std::filesystem::path& file);

std::string describe(Vec3 point);

}  // namespace vetla
