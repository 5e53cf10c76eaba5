/*
 * Keeps the game's settings in memory and in one JSON file. Loading first splits the text into raw
 * members and then parses each alone, so a bad value costs only itself, while a broken outer
 * structure makes the whole file unreadable and has it moved aside. Changes only mark the values
 * as unsaved; update() has to be called regularly to count the time and write them out together. A
 * failed write leaves the mark in place, so it is tried again later.
 */
#include "platform/settings/settings.h"

#include <fmt/core.h>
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
#include <vector>

#include "platform/app/log.h"

namespace vetla {
namespace {

// Counted from the first unsaved change in the seconds given to update(). Later changes don't
// restart the count, so a value that changes all the time is still saved.
constexpr float saveDelay = 2;

/// Why a value can't be kept, or nothing if it can.
std::optional<std::string_view> whyNotStored(const nlohmann::json& value) {
  // The length is counted in bytes after the escapes are resolved, and exactly 2048 still fits.
  if (value.is_string()) {
    if (value.get_ref<const std::string&>().size() > Settings::longestText) return "the text is too long";
    return std::nullopt;
  }
  if (!value.is_number()) return "it is neither a number nor a text";
  const double number = value.get<double>();
  // Values are kept as float or int, so 1e39 and 3000000000 are both refused. A double holds both
  // limits of int exactly, which makes the comparison exact and the casts in toStored() well
  // defined.
  if (value.is_number_float() ? !(std::abs(number) <= std::numeric_limits<float>::max())
                              : number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return "the number is out of range";
  return std::nullopt;
}

// Expects a value that whyNotStored() has passed. The way a number is written decides its type: 1
// becomes an int and 1.0 a float, and getInt() would read the latter as 0.
Settings::Stored toStored(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return float(value.get<double>());
  return int(value.get<double>());
}

/// The key and the value of each member of a JSON object, as they are written, or nothing if the text is no object.
/// Each is read on its own, so that one that is damaged costs no other.
class Members {
 public:
  using Member = std::pair<std::string_view, std::string_view>;

  // The views point into `text`, which must outlive them. From {"a": 1, "b": tru} come the pairs
  // "a" with 1 and "b" with tru, quotes included, and only the second fails when it is parsed
  // later. A missing colon, an empty value or a comma before the last brace refuses the whole
  // text.
  static std::optional<std::vector<Member>> of(std::string_view text) {
    Members reader(text);
    std::vector<Member> members;
    if (!reader.take('{')) return std::nullopt;
    if (reader.take('}')) return reader.atEnd() ? std::optional(members) : std::nullopt;
    do {
      const std::string_view key = reader.string();
      // Even the key "" has its two quotes here, so an empty view can only mean that no whole
      // string was found.
      if (key.empty() || !reader.take(':')) return std::nullopt;
      const std::string_view value = reader.value();
      if (value.empty()) return std::nullopt;
      members.emplace_back(key, value);
    } while (reader.take(','));
    if (!reader.take('}') || !reader.atEnd()) return std::nullopt;
    return members;
  }

 private:
  explicit Members(std::string_view text) : text_(text) {}

  // strchr() also finds the zero that ends its list, so a zero byte in the text has to be ruled
  // out separately.
  void skipSpace() {
    while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_]) && text_[at_] != '\0') ++at_;
  }
  bool take(char mark) {
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != mark) return false;
    ++at_;
    return true;
  }
  bool atEnd() {
    skipSpace();
    return at_ == text_.size();
  }
  /// Empty unless a whole string begins here.
  std::string_view string() {
    skipSpace();
    const std::size_t begin = at_;
    if (at_ >= text_.size() || text_[at_] != '"') return {};
    for (++at_; at_ < text_.size(); ++at_) {
      // Skips the escaped character, so that \" doesn't end the string.
      if (text_[at_] == '\\') {
        ++at_;
      } else if (text_[at_] == '"') {
        return text_.substr(begin, ++at_ - begin);
      }
    }
    return {};
  }
  /// Up to the comma or brace that ends it, with any strings, arrays and objects in it whole.
  std::string_view value() {
    skipSpace();
    const std::size_t begin = at_;
    int depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      // Strings are stepped over whole, so that a comma or bracket inside one counts for nothing.
      if (c == '"') {
        if (string().empty()) return {};
        continue;
      }
      if (depth == 0 && (c == ',' || c == '}')) break;
      if (c == '{' || c == '[') ++depth;
      // Both sorts of bracket share one count, so [1} passes here and is refused when the value is
      // parsed on its own.
      if ((c == '}' || c == ']') && --depth < 0) return {};
      ++at_;
    }
    // Brackets still open at the end of the text mean that it was cut off.
    return depth == 0 ? text_.substr(begin, at_ - begin) : std::string_view();
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

/// Only a file that is whole on the disk takes the place of the old one.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::string draft = file.string() + ".new";
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(draft.c_str(), "w"), &std::fclose);
  // The order matters: fflush() hands the buffer to the system, fsync() puts it on the disk, and
  // only then does the rename replace the old file. The first step that fails stops the chain and
  // leaves the old file as it was.
  return stream && std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
         std::rename(draft.c_str(), file.c_str()) == 0;
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder) {
  // file_ stays empty then, which is how save() knows that there is nowhere to write.
  if (folder.empty()) return;
  file_ = folder / "settings.json";
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;

  std::ostringstream text;
  text << std::ifstream(file_).rdbuf();
  // An unreadable file is moved aside at once, since the next save would otherwise replace it.
  if (parse(text.str())) return;
  log::warning("The settings in {} can't be read, so the game starts with its defaults. {}", file_.string(),
               keepAside(folder));
}

// A copy kept before is never overwritten, so the first of them is what went wrong first.
std::string Settings::keepAside(const std::filesystem::path& folder) const {
  constexpr int mostCopies = 9;
  for (int copy = 1; copy <= mostCopies; ++copy) {
    const std::filesystem::path aside = folder / (copy == 1 ? std::string("settings.unreadable.json")
                                                            : fmt::format("settings.unreadable-{}.json", copy));
    std::error_code error;
    // A name that can't be checked is passed over like one that is taken, since a rename would
    // replace a file that is there.
    if (std::filesystem::exists(aside, error) || error) continue;
    std::filesystem::rename(file_, aside, error);
    return error ? error.message() : "The file is kept as " + aside.string();
  }
  return fmt::format("It is not kept: {} unreadable copies are kept already.", mostCopies);
}

// Collects into a map of its own and swaps it in at the end, so a refusal leaves the present
// values alone and a success drops them all. Of two readable members with the same key, the later
// wins.
bool Settings::parse(std::string_view text) {
  const std::optional<std::vector<Members::Member>> members = Members::of(text);
  if (!members) return false;
  decltype(values_) parsed;
  for (const auto& [writtenKey, writtenValue] : *members) {
    // With exceptions turned off, text that is no JSON gives a discarded value, which is no string
    // either.
    const auto key = nlohmann::json::parse(writtenKey, nullptr, false);
    const auto value = nlohmann::json::parse(writtenValue, nullptr, false);
    constexpr std::size_t shownBytes = 80;
    // Drops the quotes, so "volume" with its 8 bytes shows 6. The cut at 80 bytes may split a
    // character, which the replacing error handler below copes with.
    const std::string_view shownKey = writtenKey.substr(1, std::min(writtenKey.size() - 2, shownBytes));
    std::optional<std::string_view> why;
    if (!key.is_string() || key.get_ref<const std::string&>().size() > longestText)
      why = "its key is no readable text";
    else if (value.is_discarded())
      why = "its value is no readable JSON";
    else
      why = whyNotStored(value);
    if (why)
      log::warning("The setting {} is left out: {}.",
                   nlohmann::json(shownKey).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace), *why);
    else
      parsed[key.get<std::string>()] = toStored(value);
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
  if (const std::string* text = std::get_if<std::string>(&value); text && text->size() > longestText)
    return log::warning("The setting \"{}\" is not kept: its text is {} bytes long, more than {}.", key, text->size(),
                        longestText);
  // An equal value causes no write. The type counts too, so changing the int 1 to the float 1.0 is
  // a change.
  if (const Stored* old = find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Settings::save() {
  // Reset even if the write fails, so that the next try comes after another full delay and not at
  // every update.
  secondsUnsaved_ = 0;
  if (!changed_ || file_.empty()) return;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&, name = key](const auto& item) { json[name] = item; }, value);
  // Text that isn't valid UTF-8 gets replacement characters, where dump() would otherwise throw.
  changed_ = !replaceFile(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  // Only the first failure is logged, though the tries go on.
  if (changed_ && !std::exchange(failureReported_, true))
    log::warning("The settings can't be saved in {}: {}", file_.string(), std::strerror(errno));
}

void Settings::update(float realSeconds) {
  if (changed_) secondsUnsaved_ += realSeconds;
  if (secondsUnsaved_ >= saveDelay) save();
}

}  // namespace vetla
