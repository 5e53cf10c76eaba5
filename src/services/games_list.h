#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/net/json.h"
#include "platform/scene/fields.h"

namespace vetla {

struct PromotedGame {
  std::string Name, Description, IconUrl, GameUrl;
  Optional<Picture> Icon;  ///< Absent until it has been fetched.

  SCENE_FIELDS(Name, Description, IconUrl, GameUrl, Icon)

  static PromotedGame from(const Json& record);
};

struct JsonHelper {
  /// Nothing unless the text is a JSON array. `Record::from` reads one of its items.
  template <class Record>
  static std::optional<std::vector<Record>> GetArray(std::string_view json) {
    const std::optional<Json> wrapper = Json::parse("{\"data\":" + std::string(json) + "}");
    if (!wrapper || !(*wrapper)["data"].isArray()) return std::nullopt;
    std::vector<Record> records;
    for (const Json& item : (*wrapper)["data"].items()) records.push_back(Record::from(item));
    return records;
  }
};

}  // namespace vetla
