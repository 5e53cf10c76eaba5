#pragma once

#include <functional>
#include <future>
#include <string>

#include "platform/gui/widgets.h"
#include "platform/net/address.h"
#include "platform/scene/behaviour.h"

namespace vetla {

struct Promotion {
  std::string data;  ///< A JSON object, of which nothing is used.
  std::string imageUrl, gameUrl;
  Origin origin = Origin::network;
};

/// The cross-promotion popup: one picture of another game, which leads to its page in the store.
class PromoPopup : public Behaviour {
 public:
  using Completion = std::function<void(bool success, const std::string& error)>;

  Ref<Object> panel;
  Ref<RawImage> picture;  ///< With an AspectFitter.
  int mostShowings = 3;

  SCENE_FIELDS(panel, picture, mostShowings)
  SCENE_METHODS(&PromoPopup::close)

  std::function<void(bool imageClicked, const std::string& imageName)> onClosed;

  void initialise(Promotion promotion, Completion completion);
  /// While adverts are on: once in a run, `mostShowings` times in all, and never again once it has been clicked.
  bool conditionsMet() const;
  void display();
  void close(bool imageClicked);

 private:
  Routine load(Promotion promotion, Completion completion);
  void notePromotedGame(const std::string& gameUrl);
  void keepPicture();

  bool shownInThisRun_ = false;
  std::future<void> keeping_;
};

}  // namespace vetla
