#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vetla {

/// Values by key that outlive the run. A key never written, or written as another type, reads 0 or the empty text.
class Settings {
 public:
  using Stored = std::variant<int, float, std::string>;
  /// Texts are addresses at most, and a longer one is refused.
  static constexpr std::size_t longestText = 2048;

  /// With an empty `folder` nothing is read or kept.
  explicit Settings(const std::filesystem::path& folder);

  bool has(std::string_view key) const { return find(key) != nullptr; }
  int getInt(std::string_view key) const { return get<int>(key); }
  float getFloat(std::string_view key) const { return get<float>(key); }
  std::string getText(std::string_view key) const { return get<std::string>(key); }
  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  /// A text longer than `longestText` is refused, and logged.
  void setText(std::string_view key, std::string value) { set(key, std::move(value)); }

  const Stored* find(std::string_view key) const;
  void set(std::string_view key, Stored value);
  /// Takes its values from the text of a settings file, leaving out each that can't be read with a log line that
  /// names it. False, and nothing changes, if the text is no JSON object.
  bool parse(std::string_view text);
  /// Replaces the file in one move, so that a kill leaves either the old values or the new.
  void save();
  /// Saves shortly after a change.
  void update(float realSeconds);

 private:
  /// Moves the file out of the way, and says where to.
  std::string keepAside(const std::filesystem::path& folder) const;

  template <class T>
  T get(std::string_view key) const {
    const T* value = std::get_if<T>(find(key));
    return value ? *value : T{};
  }

  std::filesystem::path file_;
  std::map<std::string, Stored, std::less<>> values_;
  bool changed_ = false;
  bool failureReported_ = false;
  float secondsUnsaved_ = 0;
};

}  // namespace vetla
