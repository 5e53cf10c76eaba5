/*
 * Parses text with nlohmann::json and copies the result into a tree of `Json` nodes that can be
 * read without checks, since a failed lookup leads to one shared empty node.
 */
#include "platform/net/json.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace vetla {
namespace {

// The outermost value is at depth 0, so 32 arrays or objects may lie within each other, and a 33rd
// fails the whole parse.
constexpr int deepestNesting = 32;
const Json absent;

}  // namespace

struct JsonConverter {
  static bool convert(const nlohmann::json& from, Json& to, int depth) {
    if (from.is_string()) to.text_ = from.get<std::string>();
    // Clamped while still a double, since converting one beyond the range of int is undefined: 3.9
    // gives 3, and 1e12 gives INT_MAX.
    if (from.is_number()) to.integer_ = int(std::clamp<double>(from.get<double>(), INT_MIN, INT_MAX));
    if (!from.is_structured()) return true;
    if (depth == deepestNesting) return false;

    to.kind_ = from.is_array() ? Json::Kind::array : Json::Kind::object;
    for (auto item = from.begin(); item != from.end(); ++item) {
      Json& child = to.children_.emplace_back();
      if (from.is_object()) child.key_ = item.key();
      if (!convert(*item, child, depth + 1)) return false;
    }
    return true;
  }
};

std::optional<Json> Json::parse(std::string_view text) {
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  Json json;
  if (parsed.is_discarded() || !JsonConverter::convert(parsed, json, 0)) return std::nullopt;
  return json;
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(children_, key, &Json::key_);
  return found == children_.end() ? absent : *found;
}

const std::vector<Json>& Json::items() const { return isArray() ? children_ : absent.children_; }

}  // namespace vetla
