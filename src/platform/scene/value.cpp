/*
 * Turns YAML text into a tree of values that each know their file and line, and checks a value's
 * kind when its content is asked for. The text goes through yaml-cpp, whose nodes the converter
 * copies depth first, setting each origin before anything can fail on it. Errors of syntax, kind,
 * duplicate keys and unknown names leave as ContentError. The file name is one shared string, so a
 * value can still name its origin once the converter is gone.
 */
#include "platform/scene/value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

namespace vetla {
namespace {

// Counts the insertions, deletions and replacements that turn one name into the other, ignoring
// case. After each letter of `a`, row[i] is the distance from the letters read so far to the first
// i letters of `b`, and `diagonal` keeps the entry that was just overwritten. From "ab" to "b" the
// row goes [0, 1], [1, 1], [2, 1], so the answer is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const std::size_t replaced = diagonal + (std::tolower(letter) != std::tolower(b[i]));
      diagonal = std::exchange(row[i + 1], std::min({replaced, row[i] + 1, row[i + 1] + 1}));
    }
  }
  return row.back();
}

}  // namespace

/// Copies yaml-cpp's tree, which is slow to walk and to keep.
class YamlConverter {
 public:
  explicit YamlConverter(const std::string& fileName) : file_(std::make_shared<const std::string>(fileName)) {}

  Value convert(const YAML::Node& node, int depth = 0) const {
    constexpr int deepest = 100;  // An alias can make a node its own child.
    Value value = node.IsSequence() ? Value::list() : node.IsMap() ? Value::map() : scalar(node);
    value.setOrigin(file_, node.Mark().line + 1);
    // The origin is set by now, so the message can name the line. The test has to come before the
    // loops below, because they are what recurses.
    if (depth > deepest) value.fail("this is nested too deeply");
    if (node.IsSequence())
      for (const YAML::Node& item : node) value.append(convert(item, depth + 1));
    if (node.IsMap())
      for (const auto& entry : node) addEntry(value, entry.first, convert(entry.second, depth + 1));
    return value;
  }

 private:
  static Value scalar(const YAML::Node& node) {
    if (!node.IsScalar()) return {};
    const std::string& text = node.Scalar();
    Value value(text);
    // yaml-cpp gives a quoted scalar the tag "!", so "5" or "true" in quotes stays a text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return value;
    if (text == "true" || text == "false") return Value(text == "true");
    // A text such as "12px" leaves 12 in number_, but its kind stays text, so number() refuses it.
    // "inf" and "nan" do parse, hence the test for a finite number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value.number_);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value.number_))
      value.kind_ = Value::Kind::number;
    return value;
  }

  void addEntry(Value& map, const YAML::Node& key, Value value) const {
    // A merge key copies the entries of its map into this one, each with the origin it had there.
    // A key that is in both maps is refused as a duplicate and doesn't override.
    if (key.Scalar() == "<<") {
      for (const auto& [name, merged] : value.entries()) addEntry(map, name, merged);
      return;
    }
    // The key's line replaces the value's own, since a list or map may begin on a later line than
    // its key.
    value.setOrigin(file_, key.Mark().line + 1);
    addEntry(map, key.Scalar(), std::move(value));
  }

  static void addEntry(Value& map, const std::string& key, Value value) {
    if (map.find(key)) value.fail(fmt::format("\"{}\" is written twice here; merge the two", key));
    map.add(key, std::move(value));
  }

  std::shared_ptr<const std::string> file_;
};

Value::Value(bool flag) : kind_(Kind::flag), number_(flag), text_(flag ? "true" : "false") {}
Value::Value(double number) : kind_(Kind::number), number_(number), text_(fmt::format("{}", number)) {}
Value::Value(std::string text) : kind_(Kind::text), text_(std::move(text)) {}

Value Value::list() { return list({}); }

Value Value::list(std::vector<Value> items) {
  Value value;
  value.kind_ = Kind::list;
  value.items_ = std::move(items);
  return value;
}

Value Value::map() {
  Value value;
  value.kind_ = Kind::map;
  return value;
}

Value Value::readYaml(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw ContentError(fmt::format("{}: there is no such file", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return parseYaml(text.str(), file.string());
}

Value Value::parseYaml(const std::string& text, const std::string& fileName) {
  try {
    // A ContentError is no YAML::Exception, so one thrown during the conversion passes through
    // with the line it already names.
    return YamlConverter(fileName).convert(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

bool Value::flag() const {
  if (kind_ != Kind::flag) fail("expected true or false");
  return number_ != 0;
}

double Value::number() const {
  if (kind_ != Kind::number) fail("expected a number");
  return number_;
}

const std::string& Value::text() const {
  if (isNone() || isList() || isMap()) fail("expected a name or a text");
  return text_;
}

// A key with nothing after it has the kind none and reads as an empty list here, or as an empty
// map in entries().
const std::vector<Value>& Value::items() const {
  if (!isList() && !isNone()) fail("expected a list, such as [a, b]");
  return items_;
}

const std::vector<Value::Entry>& Value::entries() const {
  if (!isMap() && !isNone()) fail("expected keys with values, such as {a: 1}");
  return entries_;
}

// Gives null for a value that is no map, as its entries are empty. The pointer holds only until
// the next add(), which may move the entries.
const Value* Value::find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  return found == entries_.end() ? nullptr : &found->value;
}

void Value::append(Value item) { items_.push_back(std::move(item)); }

void Value::add(std::string key, Value value) { entries_.push_back({std::move(key), std::move(value)}); }

void Value::setOrigin(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
}

std::string Value::origin() const {
  if (!file_) return {};
  return line_ > 0 ? fmt::format("{}:{}", *file_, line_) : *file_;
}

void Value::fail(std::string_view problem) const {
  throw ContentError(file_ ? fmt::format("{}: {}", origin(), problem) : std::string(problem));
}

void Value::failUnknown(std::string_view what, std::string_view name,
                        const std::vector<std::string_view>& known) const {
  const std::string problem = fmt::format("there is no {} \"{}\"", what, name);
  // The minimum of an empty range is undefined, so this has to leave first, which it does because
  // fail() never returns.
  if (known.empty()) fail(problem);
  const auto likeliest = std::ranges::min(known, {}, [name](auto other) { return editDistance(name, other); });
  fail(fmt::format("{}; did you mean \"{}\"?", problem, likeliest));
}

}  // namespace vetla
