#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/net/address.h"
#include "platform/net/json.h"
#include "platform/scene/behaviour.h"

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

/// Downloads the list of other games and makes a tile of each.
/// Its object's first child holds the tiles, and begins with their template: a button over icon, name and description.
class CrossPromotion : public Behaviour {
 public:
  std::string urlData;  ///< Unless set, the address of the games in content/addresses.yaml.
  std::vector<PromotedGame> allGames;
  Picture defaultIcon;

  SCENE_FIELDS(urlData, allGames, defaultIcon)
  SCENE_METHODS(&CrossPromotion::ItemClicked)

  void start() override { startRoutine(GetGames()); }
  void ItemClicked(int itemIndex);
  /// Null if the list has no such entry.
  const PromotedGame* gameAt(int index) const;

 private:
  Routine GetGames();
  Routine GetGamesIcones(Origin namedBy);
  void DrawUI();
  Object& container() const { return object().child(0); }
};

}  // namespace vetla
