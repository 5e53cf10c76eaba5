/*
 * Fetches a list of other games and builds a panel of tiles from it. GetGames() stores the list in
 * `allGames`, GetGamesIcones() fills in the icons one after another, and DrawUI() makes the tiles
 * when the last icon has arrived or failed. A game is known by its index in `allGames`, which
 * ItemClicked() and crossPromotionBtn look up through gameAt().
 */
#include "services/cross_promotion.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/gui/canvas.h"
#include "platform/gui/widgets.h"
#include "platform/net/net.h"
#include "services/durl.h"

namespace vetla {

namespace {

struct ButtonExtension {
  template <class Argument, class Handler>
  static void AddEventListener(Button& button, Argument param, Handler OnClick) {
    // Captured by value, so that a tile keeps its own number while DrawUI() goes on counting.
    button.addListener(button, [param, OnClick] { OnClick(param); });
  }
};

}  // namespace

Routine CrossPromotion::GetGames() {
  Net& net = engine().net();
  const Download list = net.fetchText(urlData.empty() ? net.address("games") : urlData);
  co_await endOf(list);
  // Set before the return below, so that the DURL hears of a failure too.
  if (const Ref<DURL> configuration = DURL::instance(engine())) configuration->isCrossPromoDownloaded = !list->failed();
  if (list->failed()) {
    container().setActive(false);
    co_return;
  }
  log::info("{}", list->text);
  std::optional<std::vector<PromotedGame>> games = JsonHelper::GetArray<PromotedGame>(list->text);
  if (!games) co_return;
  // Cut before the icons are fetched: of 15 games the last 3 cost no download.
  if (games->size() > mostGames) games->resize(mostGames);
  allGames = std::move(*games);
  co_await GetGamesIcones(list->origin);
}

// A picture is decoded no larger than it is drawn: a list could name many that are each as large as a picture may be.
Routine CrossPromotion::GetGamesIcones(Origin namedBy) {
  // Measured on the template tile, which DrawUI() destroys at the end.
  const int side = iconSide();
  for (std::size_t i = 0; i < allGames.size(); ++i) {
    const Download icon = engine().net().fetchPicture(allGames[i].IconUrl, namedBy, side);
    co_await endOf(icon);
    allGames[i].Icon = icon->failed() ? defaultIcon : icon->picture;
  }
  DrawUI();
}

int CrossPromotion::iconSide() const {
  const Rect drawn = placementOf(container().child(0).child(0)).rect;
  // Rounded up, so that 90.5 by 80 asks for 91 and not for less than is drawn.
  return int(std::ceil(std::max(drawn.width, drawn.height)));
}

void CrossPromotion::DrawUI() {
  Object& pattern = container().child(0);
  for (int index = 0; const PromotedGame& game : allGames) {
    Object& tile = scene().placeInside(pattern, container());
    tile.setActive(true);
    tile.child(0).get<Image>().sprite = game.Icon;
    tile.child(1).get<Text>().text = game.Name;
    tile.child(2).get<Text>().text = game.Description;
    ButtonExtension::AddEventListener(tile.get<Button>(), index++,
                                      [self = Ref(*this)](int i) { self->ItemClicked(i); });
  }
  container().setActive(false);
  // Comes last, as the tiles are copied from it. With the template gone, DrawUI() can run only
  // once for an object.
  pattern.destroy();
}

void CrossPromotion::ItemClicked(int itemIndex) {
  const PromotedGame* game = gameAt(itemIndex);
  if (!game) return;
  log::info("name {}", game->Name);
  engine().net().openLink(game->GameUrl);
}

// The pointer leads into `allGames` and holds only until that is next assigned or resized.
const PromotedGame* CrossPromotion::gameAt(int index) const {
  return index >= 0 && index < std::ssize(allGames) ? &allGames[index] : nullptr;
}

/// The icon of one game of the list. It hides itself if that has not arrived by the time it is first shown.
class crossPromotionBtn : public Behaviour {
 public:
  int index = 0;

  SCENE_FIELDS(index)
  SCENE_METHODS(&crossPromotionBtn::loadNewGame)

  void start() override {
    list_ = scene().findComponent<CrossPromotion>();
    Optional<Picture>& sprite = get<Image>().sprite;
    sprite = game() ? game()->Icon : Optional<Picture>();
    // Decided once: an icon that arrives after this does not bring the object back.
    if (!sprite) object().setActive(false);
  }

  void loadNewGame() {
    if (game()) engine().net().openLink(game()->GameUrl);
  }

 private:
  const PromotedGame* game() const { return list_ ? list_->gameAt(index) : nullptr; }

  Ref<CrossPromotion> list_;
};

REGISTER_COMPONENTS(CrossPromotion, crossPromotionBtn)

}  // namespace vetla
