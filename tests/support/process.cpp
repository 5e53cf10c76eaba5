/*
 * Runs a shell command as a child process whose standard output arrives through a pipe. id_ holds
 * the child's number until wait collects it and sets it to 0, so the destructor ends only a child
 * that nobody has waited for.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vetla {

std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Process::Process(const std::string& command) {
  int ends[2];
  if (pipe(ends) != 0 || (id_ = fork()) < 0) throw std::runtime_error("no process could be started");
  if (id_ == 0) {
    dup2(ends[1], STDOUT_FILENO);
    // exec makes the command take the shell's place, so id_ is the command itself and signals
    // reach it directly.
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
  }
  // While this end stayed open here, reading would never come to an end.
  close(ends[1]);
  output_ = ends[0];
}

Process::~Process() {
  if (id_ > 0) {
    signal(SIGTERM);
    wait();
  }
  close(output_);
}

std::string Process::readLine() {
  std::string line;
  for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

std::string Process::readAll() {
  std::string text;
  char block[4096];
  for (ssize_t count = 0; (count = read(output_, block, sizeof block)) > 0;) text.append(block, count);
  return text;
}

void Process::signal(int number) const { kill(id_, number); }

int Process::wait() {
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vetla
