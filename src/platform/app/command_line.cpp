#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/app/cores.h"
#include "platform/app/log.h"
#include "platform/app/program.h"

namespace vetla {
namespace {

Vec2 parseSize(const std::string& text) {
  constexpr int smallest = 64, largest = 16384;
  int width = 0, height = 0;
  char more = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 || std::min(width, height) < smallest ||
      std::max(width, height) > largest)
    throw CLI::ValidationError("--size", "write it as 1280x720");
  return {width, height};
}

/// Memory fresh from the system is slow to touch, so the heap keeps what is freed. Loading reads and decodes on every
/// core, and threads that took turns at a single heap spent most of the load waiting for it: each core gets one.
/// A large block, though, gets pages of its own, given back as soon as it is freed: a core's heap never gives back the
/// free space at its end, and the house's pictures, their mipmaps and the driver's copies of them, kept in those heaps,
/// left some 60 MB more held for the rest of the game. A load takes longer so, by about a fifth.
void reuseFreedMemory() {
#ifdef __GLIBC__
  constexpr int megabyte = 1 << 20, largeBlock = 128 << 10;
  mallopt(M_ARENA_MAX, usableCores());
  mallopt(M_MMAP_THRESHOLD, largeBlock);
  mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
#endif
}

}  // namespace

struct CommandLine::Parser : CLI::App {
  using App::App;
};

CommandLine::CommandLine(const std::string& purpose, Host& host) : parser_(std::make_unique<Parser>(purpose)) {
  const auto setSize = [&host](const std::string& text) { host.screenSize = parseSize(text); };
  const auto setFolder = [&host](const std::string& text) { host.dataFolder = text; };
  parser_->add_option_function<std::string>("--size", setSize, "Window size (1280x720)")->type_name("WxH");
  parser_->add_option("--seed", host.seed, "The same seed and input give the same game")->type_name("N");
  parser_->add_option_function<std::string>("--data-dir", setFolder, "Where settings are kept")->type_name("DIR");
  parser_->add_option("--config-url", host.configUrl, "Address of the advert configuration")->type_name("URL");
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
  parser_->add_flag(name, value, help);
}

void CommandLine::option(const std::string& name, int& positiveValue, const std::string& help) {
  parser_->add_option(name, positiveValue, help)->check(CLI::PositiveNumber.description(""))->type_name("N");
}

void CommandLine::option(const std::string& name, std::string& value, const std::string& help) {
  parser_->add_option(name, value, help);
}

int CommandLine::run(int argumentCount, char** arguments, const std::function<int()>& program) {
  try {
    parser_->parse(argumentCount, arguments);
    reuseFreedMemory();
    return program();
  } catch (const CLI::ParseError& error) {
    return parser_->exit(error);
  } catch (const std::exception& error) {
    log::error("{}", error.what());
    return 1;
  }
}

}  // namespace vetla
