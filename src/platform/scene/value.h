#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vetla {

/// A scene, model, picture or sound that can't be used. The text names the file and, where it can, a remedy.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A piece of a scene file that remembers where it was written. Asking for the wrong kind is a ContentError.
class Value {
 public:
  enum class Kind { none, flag, number, text, list, map };
  struct Entry;

  Value() = default;
  explicit Value(bool flag);
  explicit Value(double number);
  explicit Value(std::string text);
  static Value list();
  static Value list(std::vector<Value> items);
  static Value map();

  static Value readYaml(const std::filesystem::path& file);
  /// JSON is YAML too.
  static Value parseYaml(const std::string& text, const std::string& fileName);

  Kind kind() const { return kind_; }
  bool isNone() const { return kind_ == Kind::none; }
  bool isList() const { return kind_ == Kind::list; }
  bool isMap() const { return kind_ == Kind::map; }

  bool flag() const;
  double number() const;
  const std::string& text() const;  ///< Also a number or flag, as it was written.
  const std::vector<Value>& items() const;
  const std::vector<Entry>& entries() const;  ///< In the order written.
  const Value* find(std::string_view key) const;

  void setText(std::string text) { text_ = std::move(text); }
  void append(Value item);
  void add(std::string key, Value value);
  void setOrigin(std::shared_ptr<const std::string> file, int line);

  std::string origin() const;  ///< "file:line"
  [[noreturn]] void fail(std::string_view problem) const;
  /// Fails on a name that is none of `known`, suggesting the likeliest.
  [[noreturn]] void failUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string_view>& known) const;

 private:
  friend class YamlConverter;

  Kind kind_ = Kind::none;
  int line_ = 0;
  double number_ = 0;
  std::string text_;
  std::vector<Value> items_;
  std::vector<Entry> entries_;
  std::shared_ptr<const std::string> file_;
};

struct Value::Entry {
  std::string key;
  Value value;
};

}  // namespace vetla
