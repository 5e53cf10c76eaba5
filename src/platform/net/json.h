#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetla {

/// JSON from outside the game. Whatever is absent, or of another kind than is asked for, reads as 0 or empty.
class Json {
 public:
  /// Nothing if the text is not JSON, or is nested deeper than any record of ours.
  static std::optional<Json> parse(std::string_view text);

  bool isObject() const { return kind_ == Kind::object; }
  bool isArray() const { return kind_ == Kind::array; }
  const Json& operator[](std::string_view key) const;
  const std::vector<Json>& items() const;
  const std::string& text() const { return text_; }
  int integer() const { return integer_; }

 private:
  enum class Kind { plain, array, object };
  friend struct JsonConverter;

  Kind kind_ = Kind::plain;
  int integer_ = 0;
  std::string key_, text_;
  std::vector<Json> children_;
};

}  // namespace vetla
