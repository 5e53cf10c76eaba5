#include "platform/settings/settings.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/app/log.h"

namespace vetla {
namespace {

constexpr float saveDelay = 2;

std::optional<Settings::Stored> toStored(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) return float(number);
  if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return int(number);
  return std::nullopt;
}

/// Only a file that is whole on the disk takes the place of the old one.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::string draft = file.string() + ".new";
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(draft.c_str(), "w"), &std::fclose);
  return stream && std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
         std::rename(draft.c_str(), file.c_str()) == 0;
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  file_ = folder / "settings.json";
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;

  std::ostringstream text;
  text << std::ifstream(file_).rdbuf();
  if (parse(text.str())) return;
  const std::filesystem::path aside = folder / "settings.unreadable.json";
  std::filesystem::rename(file_, aside, error);
  log::warning("The settings in {} can't be read, so the game starts with its defaults. {}", file_.string(),
               error ? error.message() : "The file is kept as " + aside.string());
}

bool Settings::parse(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  decltype(values_) parsed;
  for (const auto& [key, value] : json.items()) {
    const std::optional<Stored> stored = toStored(value);
    if (!stored) return false;
    parsed[key] = *stored;
  }
  values_ = std::move(parsed);
  return true;
}

const Settings::Stored* Settings::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Settings::set(std::string_view key, Stored value) {
  // JSON has no way to write these, and the file must stay readable.
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) value = 0.0f;
  if (const Stored* old = find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Settings::save() {
  secondsUnsaved_ = 0;
  if (!changed_ || file_.empty()) return;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&, name = key](const auto& item) { json[name] = item; }, value);
  changed_ = !replaceFile(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (changed_ && !std::exchange(failureReported_, true))
    log::warning("The settings can't be saved in {}: {}", file_.string(), std::strerror(errno));
}

void Settings::update(float realSeconds) {
  if (changed_) secondsUnsaved_ += realSeconds;
  if (secondsUnsaved_ >= saveDelay) save();
}

}  // namespace vetla
