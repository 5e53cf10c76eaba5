#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Diagnostics, on standard error. The player never sees them. Safe on any thread.
namespace vetla::log {

enum class Level { info, warning, error };

void write(Level level, std::string_view line);
/// Also hands every line to `listener`, until another one or none is set.
void listen(std::function<void(Level, std::string_view)> listener);

template <class... Arguments>
void info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  write(Level::info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  write(Level::warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  write(Level::error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace vetla::log
