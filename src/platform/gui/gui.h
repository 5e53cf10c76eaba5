#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"
#include "platform/render/painter.h"
#include "platform/scene/ref.h"

namespace vetla {

class Button;
class Canvas;
class Engine;
class ImmediateGui;
class Painter;
class ScreenPicture;
class ScrollList;

/// Where a key puts its finger.
struct KeyTarget {
  Vec2 point;
  int taps = 1;
};

/// Everything flat that is drawn over the world, and the fingers on it.
class Gui {
 public:
  explicit Gui(Engine& engine);
  ~Gui();

  /// Buttons show their keys until a real finger touches the screen.
  bool showsKeys = true;

  /// Where the object's picture or widget is, if it is showing.
  std::optional<Rect> rectOf(const Object& object) const;
  std::vector<KeyTarget> targetsOfKey(std::string_view key) const;
  /// The modal canvas that lies on top, if any.
  Canvas* topModal() const;
  /// Whether a modal canvas keeps fingers off the object.
  bool covers(const Object& object) const;

  /// Offered every touch of every frame. True if it is a widget's, and so none of the game's.
  bool takes(const Touch& touch);
  /// Scrolls the list under the pixel, if there is one, by that many of its canvas's units.
  void scrollAt(Vec2 pixel, float units);
  void runImmediateControls();
  void draw(Painter& painter);
  /// The badge that shows a button's key, if it shows one.
  std::optional<Rect> keyCapOf(const std::string& key, Rect button) const;
  void drawKeyCap(Painter& painter, const std::string& key, Rect button, float opacity) const;

 private:
  friend class Canvas;
  friend class ScreenPicture;

  /// What a finger came down on. With nothing in it, the finger is only kept from the game.
  struct Grip {
    Vec2 origin;
    Ref<Button> button;
    Ref<ScrollList> list;
    bool immediate = false;
    bool onButton = true;
  };

  std::vector<Canvas*> canvasesFromTop() const;
  std::optional<Grip> gripAt(Vec2 pixel) const;
  void follow(Grip& grip, const Touch& touch);
  void drawWidgets(Painter& painter, const Object& object, Color tint) const;
  Color tintOf(const Button& button) const;
  TextStyle keyCapStyle(float opacity) const;

  Engine& engine_;
  std::vector<ScreenPicture*> pictures_;
  std::vector<Canvas*> canvases_;
  std::unique_ptr<ImmediateGui> immediate_;
  std::map<int, Grip> grips_;  ///< By finger.
};

}  // namespace vetla
