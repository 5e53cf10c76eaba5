/*
 * Runs the vetla-drive program as a child process on a script and compares what it prints, line by
 * line, with the answers expected. The exit status is checked as well: 0 when the whole script
 * worked, 1 when some command failed.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/process.h"

namespace vetla {
namespace {

std::string driveCommand(const ScratchFolder& folder, const std::string& script) {
  return fmt::format("'{}/vetla-drive' '{}'", programFolder().string(), folder.write("script", script).string());
}

TEST(Drive, AnswersEachCommandWithALineOfJson) {
  const ScratchFolder folder;
  // The commands act on one running game in this order, so later ones read what earlier ones left:
  // 300 goes in with the first line and comes back with the second.
  const std::pair<std::string, std::string> dialogue[] = {
      {"store slideData 300  # quicker than usual", "null"},
      {"stored slideData", "300"},
      {"stored nothing", "null"},
      {"load Scene", "null"},
      {"scene", R"("Scene")"},
      {"set 'Player/Main Camera' Camera fieldOfView 45.5", "null"},
      {R"(get "Main Camera" Camera fieldOfView)", "45.5"},
      {"call GameController playerInTheBeartrap playerHit", "null"},
      {"wait 1", "null"},
      {"get GameController playerInTheBeartrap bloodHitON", "true"},
      {"put Waypoints/Nav1 1 2 3", "null"},
      {"where Waypoints/Nav1", R"({"position":[1,2,3],"forward":[0,0,1],"tag":"Untagged","active":true})"},
      {"shot " + (folder.path() / "shot.png").string(), "null"},
  };
  // If either of these two lines were answered, the answers below would be compared with the wrong
  // commands.
  std::string script = "# A comment and an empty line get no answer.\n\n";
  for (const auto& [command, answer] : dialogue) script += command + "\n";

  Process drive(driveCommand(folder, script));
  for (const auto& [command, answer] : dialogue) EXPECT_EQ(drive.readLine(), answer) << command;
  EXPECT_EQ(drive.wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "shot.png"));
}

TEST(Drive, GoesOnAfterAFailedCommandButExitsWithOne) {
  const ScratchFolder folder;
  // The first five fail: an unknown command, a wait without a time, a wait for a word, an object
  // that is not there, and a quote that is never closed. The sixth must still be answered.
  Process drive(driveCommand(folder, "dance\nwait\nwait soon\ntap Nobody\nload 'Nowhere\nstored nothing\n"));
  for (int line = 0; line < 5; ++line) EXPECT_THAT(drive.readLine(), testing::StartsWith(R"({"error":)"));
  EXPECT_EQ(drive.readLine(), "null");
  EXPECT_EQ(drive.wait(), 1);
}

}  // namespace
}  // namespace vetla
