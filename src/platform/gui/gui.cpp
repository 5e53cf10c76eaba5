#include "platform/gui/gui.h"

#include <algorithm>

#include "platform/gui/screen_picture.h"

namespace vetla {

std::optional<Rect> Gui::rectOf(const Object& object) const {
  const auto* picture = object.find<ScreenPicture>();
  if (!picture || !picture->live()) return std::nullopt;
  return picture->rect();
}

std::vector<KeyTarget> Gui::targetsOfKey(std::string_view key) const {
  std::vector<KeyTarget> targets;
  for (const ScreenPicture* picture : pictures_) {
    if (picture->key != key) continue;
    // One finger is enough for buttons that lie on top of each other.
    if (std::ranges::none_of(targets, [&](const KeyTarget& target) { return picture->hitTest(target.point); }))
      targets.push_back({picture->rect().center(), picture->keyTaps});
  }
  return targets;
}

void Gui::draw(Painter& painter) {
  std::ranges::stable_sort(pictures_, {}, [](const ScreenPicture* picture) { return picture->object().position().z; });
  for (const ScreenPicture* picture : pictures_) picture->draw(painter);
}

}  // namespace vetla
