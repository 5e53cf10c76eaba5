#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/gui/canvas.h"
#include "platform/render/painter.h"

namespace vetla {

class Camera;

/// Something that is seen on a canvas. Disabling it hides it alone, not the objects below it.
class Graphic : public Component {
 public:
  Color color;

  SCENE_FIELDS(color)

  /// `shade` is `color`, as the button around it has dimmed it.
  virtual void draw(Painter& painter, const Placement& where, Color shade) const = 0;
};

/// It turns with its object's own z angle, and grows or is mirrored with its object's own scale.
class Image : public Graphic {
 public:
  Optional<Picture> sprite;  ///< Without one, a plain rectangle.
  float fillAmount = 1;      ///< How much of it is drawn, from the left. Change it with `setFillAmount`.
  float cornerRadius = 0;

  MORE_SCENE_FIELDS(Graphic, sprite, fillAmount, cornerRadius)

  void setFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.0f, 1.0f); }
  void draw(Painter& painter, const Placement& where, Color shade) const override;
};

/// An image of something that is made while the game runs: a download, a video, what a camera sees.
class RawImage : public Graphic {
 public:
  Optional<Picture> texture;
  OptionalRef<Camera> camera;  ///< Seen in place of `texture`.
  float cornerRadius = 0;

  MORE_SCENE_FIELDS(Graphic, texture, camera, cornerRadius)

  void draw(Painter& painter, const Placement& where, Color shade) const override;
};

/// Wrapped to its widget's width and centred in its height.
class Text : public Graphic {
 public:
  std::string text;
  Font font = Font::serif;
  float size = 28;
  Align align = Align::center;
  bool shadow = false;
  bool ellipsis =
      false;  ///< What runs out of its widget's height is left out, and an ellipsis ends the last line kept.

  MORE_SCENE_FIELDS(Graphic, text, font, size, align, shadow, ellipsis)

  /// The room it needs, in canvas units.
  Vec2 measure(float wrapWidth) const;
  /// How it is drawn there, in any colour.
  TextStyle styleIn(const Placement& where) const;
  void draw(Painter& painter, const Placement& where, Color shade) const override;
};

/// Clicked when a finger that came down on it is lifted on it. The game's other components never see that finger.
class Button : public Component {
 public:
  std::vector<Call> onClick;
  bool interactable = true;
  Color unusableTint{0.7f, 0.7f, 0.7f, 0.6f};
  std::string key;  ///< On a desktop this key is a finger on it, while it shows.

  SCENE_FIELDS(onClick, interactable, unusableTint, key)

  /// Called after `onClick`, for as long as `owner` exists.
  void addListener(Component& owner, std::function<void()> listener);
  /// A button whose picture has been hidden is hidden too.
  bool showing() const;
  virtual void click();

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void()> call;
  };

  std::vector<Listener> listeners_;
};

/// A button that opens a list of choices.
class Dropdown : public Button {
 public:
  Ref<Object> choices;  ///< Each of its children is a Button with a Text.
  Ref<Text> label;      ///< Shows the choice that has been made.
  int value = 0;        ///< Change it with `setValue`.
  std::vector<Call> onValueChanged;

  MORE_SCENE_FIELDS(Button, choices, label, value, onValueChanged)
  SCENE_METHODS(&Dropdown::setValue, &Dropdown::choose, &Dropdown::close)

  /// An index outside the list changes nothing.
  void setValue(int index);
  /// As the player does: `onValueChanged` is called even if that was the value already.
  void choose(int index);
  void close() { choices->setActive(false); }
  void click() override;

 private:
  bool showChoice(int index);
  void validate() override;
  void awake() override;
  void onDisable() override;
};

}  // namespace vetla
