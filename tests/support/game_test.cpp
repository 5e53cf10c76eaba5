/*
 * Runs the engine for a test through a single Pilot, which pilot() makes on first use and restart
 * throws away. The host and the frame rate are read at that moment, so later changes wait for the
 * next Pilot. The same place hooks up the log and the sounds that start, which the counting
 * methods search afterwards. The rest prepares files on disk for tests that need their own or a
 * damaged one.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/app/log.h"
#include "platform/app/program.h"
#include "platform/audio/audio.h"
#include "platform/scene/call.h"
#include "platform/scene/scene_context.h"

namespace vetla {

Host GameTest::defaultHost() { return {.root = findGameRoot()}; }

Pilot& GameTest::pilot() {
  if (!pilot_) {
    // Listening begins before the Pilot exists, so lines logged while it is being made are kept
    // too.
    log::listen([this](log::Level, std::string_view line) { log_.emplace_back(line); });
    pilot_ = std::make_unique<Pilot>(host, framesPerSecond);
    pilot_->engine().audio().onPlay = [this](const std::string& name) { played_.push_back(name); };
  }
  return *pilot_;
}

void GameTest::build(const std::string& yaml) {
  Value description = Value::parseYaml(yaml, "test.yaml");
  // A description that sets stand_ins itself keeps its own value.
  if (!description.find("stand_ins")) description.add("stand_ins", Value(true));
  scene().load("Test", description, host.root / "content/scenes");
}

void GameTest::load(const std::string& name) { scene().load(name); }

void GameTest::call(const std::string& written) {
  // Reading a call needs some object as its context, and the first one serves, so the scene must
  // hold at least one.
  SceneContext context(*scene().allObjects().front());
  Call bound;
  FieldType<Call>::read(bound, Value::parseYaml(written, "the call"), context);
  bound();
}

void GameTest::restart() {
  // The faults belong to the scene, so they are reported before the Pilot goes. Only played_ is
  // emptied below; the log lines carry over a restart.
  if (pilot_ && !faultsExpected)
    for (const std::string& fault : scene().faults()) ADD_FAILURE() << fault;
  pilot_.reset();
  played_.clear();
}

void GameTest::TearDown() {
  restart();
  // The listener holds a pointer to this fixture, so it has to be removed before the fixture is
  // destroyed.
  log::listen({});
}

int GameTest::timesPlayed(std::string_view sound) const { return int(std::ranges::count(played_, sound)); }

bool GameTest::logged(std::string_view partOfLine) const { return timesLogged(partOfLine) > 0; }

int GameTest::timesLogged(std::string_view partOfLine) const {
  return int(std::ranges::count_if(log_, [&](const std::string& line) { return line.find(partOfLine) != line.npos; }));
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vetla-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's in pattern, which is why path_ is taken from it
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder could be made");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The form with an error code does not throw on a failed removal, as a destructor must not.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::write(const std::filesystem::path& name, std::string_view text) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::filesystem::path ScratchFolder::copyOfGameWithOwn(const std::filesystem::path& file) const {
  const std::filesystem::path root = findGameRoot();
  std::filesystem::path folder;
  // For a file a/b/c.bin, this links everything in the root except a, then everything in a except
  // b, then everything in a/b except c.bin, making real folders a and a/b on the way. Only the
  // copy is then written to, never the game's own file.
  for (const std::filesystem::path& step : file) {
    for (const auto& entry : std::filesystem::directory_iterator(root / folder))
      if (entry.path().filename() != step)
        std::filesystem::create_symlink(entry.path(), path_ / folder / entry.path().filename());
    folder /= step;
    if (std::filesystem::is_directory(root / folder)) std::filesystem::create_directory(path_ / folder);
  }
  std::filesystem::copy_file(root / file, path_ / file);
  return path_ / file;
}

void damageMiddle(const std::filesystem::path& file) {
  constexpr int damagedBytes = 200;
  // Opening for both reading and writing keeps the existing contents; writing alone would empty
  // the file. In a file of 10000 bytes, bytes 5000 to 5199 change.
  std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
  stream.seekp(std::streamoff(std::filesystem::file_size(file) / 2));
  for (int i = 0; i < damagedBytes; ++i) stream.put(char(i * 37 + 11));
}

std::string describe(Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

}  // namespace vetla
