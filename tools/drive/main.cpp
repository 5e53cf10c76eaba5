/*
 * Feeds the lines of a script, or of standard input, to a Console one by one and prints each
 * answer that is not empty. A failed command does not stop the run, but it makes the exit status
 * 1, as do faults in the scene.
 */
#include <fstream>
#include <iostream>

#include "drive/console.h"
#include "platform/app/program.h"

int main(int argumentCount, char** arguments) {
  using namespace vetla;
  Host host;
  int framesPerSecond = 60;
  std::string scriptFile;
  CommandLine commandLine("Plays Vetla on a stepped clock: one command a line, one line of JSON in answer.", host);
  commandLine.option("--fps", framesPerSecond, "Frames in a second of the clock (60)");
  commandLine.option("script", scriptFile, "The commands; without it, standard input");

  return commandLine.run(argumentCount, arguments, [&] {
    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file) throw PilotError("there is no script " + scriptFile);
    host.root = findGameRoot();
    Pilot pilot(host, framesPerSecond);
    Console console(pilot);
    // std::endl flushes each answer, so a program at the other end of a pipe can read it before it
    // sends the next command.
    for (std::string line; std::getline(scriptFile.empty() ? std::cin : file, line);)
      if (const std::string answer = console.answer(line); !answer.empty()) std::cout << answer << std::endl;
    return console.anyFailed() || !pilot.scene().faults().empty() ? 1 : 0;
  });
}
