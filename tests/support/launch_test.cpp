/*
 * Starts the game from its first scene, collecting the links it opens instead of following them.
 * setAddresses builds a scratch root with its own address list and points the host there, so it
 * has to run before the Pilot is made. launch then stores consent, loads the scene and lets the
 * downloads finish.
 */
#include "support/launch_test.h"

#include <fmt/core.h>

#include "platform/gui/widgets.h"
#include "platform/net/net.h"

namespace vetla {

LaunchTest::LaunchTest() {
  host.openLink = [this](const std::string& link) { openedLinks.push_back(link); };
}

void LaunchTest::setAddresses(const std::map<std::string, std::string>& replaced) {
  namespace fs = std::filesystem;
  const Value shipped = Value::readYaml(host.root / "content/addresses.yaml");
  std::string addresses;
  // Only names in the shipped list are written, so a replacement under another name has no effect.
  for (const auto& [name, address] : shipped.entries())
    addresses += fmt::format("{}: '{}'\n", name, replaced.contains(name) ? replaced.at(name) : address.text());
  root_.write("content/addresses.yaml", addresses);

  // The write above has already made the content folder that the links below go into.
  fs::create_symlink(host.root / "assets", root_.path() / "assets");
  for (const fs::path& entry : fs::directory_iterator(host.root / "content"))
    if (entry.filename() != "addresses.yaml") fs::create_symlink(entry, root_.path() / "content" / entry.filename());
  host.root = root_.path();
}

std::string LaunchTest::configuration(std::map<std::string, std::string> values) {
  // insert leaves existing keys alone, so the caller's values win over these defaults. The entry
  // showAdsCount becomes showAdsCountBegin3showAdsCountLast.
  values.insert({{"activeAds", "YES"}, {"showAdsCount", "3"}});
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{0}Begin{1}{0}Last\n", key, value);
  return text;
}

void LaunchTest::launch() {
  settings().setInt("UserConsent", 1);
  scene().loadFirst();
  awaitDownloads();
}

void LaunchTest::awaitDownloads() {
  // One reply may lead to the next request a few frames on.
  constexpr int quietFrames = 10;
  engine().clock().timeScale = 0;
  // A busy frame sets the count back to 0, so only ten idle frames in a row end the wait.
  for (int quiet = 0; quiet < quietFrames; quiet = engine().net().busy() ? 0 : quiet + 1) runFrame();
  engine().clock().timeScale = 1;
}

void LaunchTest::openMenu() {
  load("Menu");
  run(1s);
}

const std::string& LaunchTest::textOf(std::string_view path) { return get<Text>(path).text; }

}  // namespace vetla
