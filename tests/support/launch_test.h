#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/house_test.h"

namespace vetla {

/// A run that begins in the start scene, as a player's does.
class LaunchTest : public HouseTest {
 protected:
  LaunchTest();

  /// Replaces entries of content/addresses.yaml. Before anything else, and once.
  void setAddresses(const std::map<std::string, std::string>& replaced);
  /// The text of a configuration that turns adverts on, and has these values too.
  static std::string configuration(std::map<std::string, std::string> values = {});
  /// Loads the start scene with consent already given, and runs until adverts would have started.
  void launch();
  /// No game time passes meanwhile, however slow the machine is.
  void awaitDownloads();
  /// Goes on to the menu without waiting for the bar, and runs until all its buttons work.
  void openMenu();

  void tap(std::string_view path) { pilot().tap(path); }
  bool showing(std::string_view path) { return pilot().showing(path); }
  const std::string& textOf(std::string_view path);

  std::vector<std::string> openedLinks;

 private:
  ScratchFolder root_;
};

}  // namespace vetla
