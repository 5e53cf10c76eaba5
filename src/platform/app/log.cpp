#include "platform/app/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vetla::log {

namespace {

std::function<void(Level, std::string_view)> currentListener;

spdlog::logger makeLogger() {
  spdlog::logger logger("vetla", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%l: %v");
  return logger;
}

}  // namespace

void write(Level level, std::string_view line) {
  static spdlog::logger logger = makeLogger();
  constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger.log(levels[int(level)], line);
  if (currentListener) currentListener(level, line);
}

void listen(std::function<void(Level, std::string_view)> listener) { currentListener = std::move(listener); }

}  // namespace vetla::log
