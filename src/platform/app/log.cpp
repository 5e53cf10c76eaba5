/*
 * Sends each line to standard error through spdlog, then to the one listener, if there is one. The
 * listener runs with the mutex held, so it must neither log nor call listen() itself.
 */
#include "platform/app/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace vetla::log {

namespace {

std::function<void(Level, std::string_view)> currentListener;
// Pictures and sounds are decoded on threads of their own, and may log from there.
std::mutex listenerMutex;

spdlog::logger makeLogger() {
  spdlog::logger logger("vetla", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%l: %v");
  return logger;
}

}  // namespace

void write(Level level, std::string_view line) {
  // Made at the first line logged; the language lets just one thread do it.
  static spdlog::logger logger = makeLogger();
  // In the order of Level, whose value is the index.
  constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger.log(levels[int(level)], line);
  const std::scoped_lock lock(listenerMutex);
  if (currentListener) currentListener(level, line);
}

void listen(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(listenerMutex);
  currentListener = std::move(listener);
}

}  // namespace vetla::log
