#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/app/engine.h"

namespace vetla {

/// The folder that holds content/ and assets/: above the running program, or where it was installed with them.
std::filesystem::path findGameRoot();

/// What `vetla` and the tools are told on their command lines.
class CommandLine {
 public:
  /// Every program takes --size, --seed, --data-dir and --config-url, which are written into `host`.
  CommandLine(const std::string& purpose, Host& host);
  ~CommandLine();

  void flag(const std::string& name, bool& value, const std::string& help);
  void option(const std::string& name, int& positiveValue, const std::string& help);
  void option(const std::string& name, std::string& value, const std::string& help);

  /// Runs `program` unless the arguments are wrong or ask for help. An error becomes one line and exit status 1.
  int run(int argumentCount, char** arguments, const std::function<int()>& program);

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

/// Opens a window and plays until the player quits.
int playGame(int argumentCount, char** arguments);

}  // namespace vetla
