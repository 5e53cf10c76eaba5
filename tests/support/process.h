#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace vetla {

/// Where the game's programs were built.
std::filesystem::path programFolder();

/// A shell command that runs beside the test, and is killed if it outlives this.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  /// Of its standard output, without the line break; empty once there are no more.
  std::string readLine();
  std::string readAll();
  void signal(int number) const;
  /// Its exit status, or -1 if a signal ended it.
  int wait();

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

}  // namespace vetla
