#pragma once

#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/net/address.h"
#include "platform/scene/behaviour.h"
#include "services/games_list.h"

namespace vetla {

/// Downloads the list of other games and makes a tile of each.
/// Its object's first child holds the tiles, and begins with their template: a button over icon, name and description.
class CrossPromotion : public Behaviour {
 public:
  /// As many as the panel shows. The rest of a longer list is left out.
  static constexpr std::size_t mostGames = 12;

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
  /// The length in pixels of the longer side of a tile's icon, as it is drawn.
  int iconSide() const;
};

}  // namespace vetla
