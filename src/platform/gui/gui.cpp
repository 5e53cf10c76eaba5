/*
 * Draws all flat layers in order of their objects' z and decides which of them a finger belongs
 * to. A touch that begins goes through `gripAt`; what it finds is kept in `grips_` by finger,
 * `follow` applies that finger's later touches to it, and the grip goes when the finger lifts.
 * Immediate controls are rebuilt by `runImmediateControls`, and until its next run hit tests and
 * drawing both read that list. Hit tests walk the layers in the reverse of the order in which
 * `draw` paints them, so the two orders must change together.
 */
#include "platform/gui/gui.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/immediate_gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/widgets.h"
#include "platform/render/graphics.h"
#include "platform/render/tint.h"
#include "platform/scene/behaviour.h"

namespace vetla {
namespace {

float depthOf(const Object& object) { return object.position().z; }

// Caps the colour before a button's tint is multiplied in: a red of 2 under a tint of 0.7 gives
// 0.7, where the bare product would be 1.4 and show no dimming.
Color withinRange(Color c) {
  return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), std::min(c.a, 1.0f)};
}

// A child with a canvas of its own is left out with all below it, since that canvas is in
// `canvases_` itself while enabled and would otherwise be drawn and searched twice.
bool isOnParentsLayer(const Object& object) { return object.active() && !object.find<Canvas>(); }

/// The `T` that is drawn last among those on one canvas that lie under the pixel.
template <class T>
T* topmostAt(const Object& object, Vec2 pixel) {
  // Children are drawn after their parent and in forward order, so the search goes through them
  // backwards and before the object's own component.
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
    if (T* found = isOnParentsLayer(**child) ? topmostAt<T>(**child, pixel) : nullptr) return found;
  T* own = object.find<T>();
  if constexpr (std::is_same_v<T, Button>)
    if (own && !own->showing()) return nullptr;
  // `contains` also checks the clip, so a row scrolled out of its window is not hit.
  return own && own->live() && placementOf(object).contains(pixel) ? own : nullptr;
}

}  // namespace

Gui::Gui(Engine& engine) : engine_(engine), immediate_(std::make_unique<ImmediateGui>()) {}

// Defined here because destroying the `unique_ptr` needs the whole of `ImmediateGui`, which the
// header only declares.
Gui::~Gui() = default;

std::optional<Rect> Gui::rectOf(const Object& object) const {
  // A screen picture settles the answer alone: if it is not live, the object has no rectangle,
  // whatever else it carries.
  if (const auto* picture = object.find<ScreenPicture>())
    return picture->live() ? std::optional(picture->rect()) : std::nullopt;
  for (const ImmediateGui::Control& control : immediate_->controls_)
    if (control.owner.get() == &object && object.active()) return control.rect;

  const Canvas* canvas = canvasOf(object);
  const auto* graphic = object.find<Graphic>();
  // An object without a graphic still has a place; only a graphic that is there and disabled
  // counts as hidden.
  if (!canvas || !canvas->live() || !object.active() || (graphic && !graphic->enabled())) return std::nullopt;
  return placementOf(object).rect;
}

// A widget's button wins over the pictures, and the first one found from the top canvas down is
// the only target. Without one, several pictures with the same key may each get a finger.
std::vector<KeyTarget> Gui::targetsOfKey(std::string_view key) const {
  for (const Canvas* canvas : canvasesFromTop())
    for (const Button* button : canvas->object().findAllBelow<Button>())
      if (button->key == key && button->showing() && !covers(button->object()))
        return {{placementOf(button->object()).rect.center()}};

  std::vector<KeyTarget> targets;
  for (const ScreenPicture* picture : pictures_) {
    if (picture->key != key || covers(picture->object())) continue;
    // One finger is enough for buttons that lie on top of each other.
    if (std::ranges::none_of(targets, [&](const KeyTarget& target) { return picture->hitTest(target.point); }))
      targets.push_back({picture->rect().center(), picture->keyTaps});
  }
  return targets;
}

// With `>=` the later of two modal canvases at one depth wins, which is also the one that `draw`
// paints last.
Canvas* Gui::topModal() const {
  Canvas* top = nullptr;
  for (Canvas* canvas : canvases_)
    if (canvas->modal && (!top || depthOf(canvas->object()) >= depthOf(top->object()))) top = canvas;
  return top;
}

bool Gui::covers(const Object& object) const {
  const Canvas* modal = topModal();
  return modal && !object.isInside(modal->object());
}

std::vector<Canvas*> Gui::canvasesFromTop() const {
  // Reversed before the stable sort, so that equal depths keep the last drawn first: A, B and C at
  // z 1, 5 and 5 come out as C, B, A.
  std::vector<Canvas*> sorted(canvases_.rbegin(), canvases_.rend());
  std::ranges::stable_sort(sorted, std::greater(), [](const Canvas* canvas) { return depthOf(canvas->object()); });
  return sorted;
}

// A finger whose first touch found no grip is refused here in all its later phases too, so it
// stays with the game even when it slides over a widget.
bool Gui::takes(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    const std::optional<Grip> grip = gripAt(touch.position);
    if (!grip) return false;
    grips_[touch.fingerId] = *grip;
    // Called once per finger, as it comes down, and not again while it moves.
    if (const Canvas* modal = topModal(); modal && !grip->button && !grip->list && !grip->immediate)
      for (const Call& call : modal->onMissed) call();
  }
  const auto held = grips_.find(touch.fingerId);
  if (held == grips_.end()) return false;
  follow(held->second, touch);
  // Erased only after `follow`, which needs the grip to turn the last touch into a click.
  if (touch.lifted()) grips_.erase(held);
  return true;
}

// Uses the same search as a finger, so the wheel obeys modal canvases too, but keeps no grip.
void Gui::scrollAt(Vec2 pixel, float units) {
  if (const std::optional<Grip> grip = gripAt(pixel); grip && grip->list)
    engine_.scene().guard(*grip->list, [&] { grip->list->scrollBy(units); });
}

// Immediate controls come first, then canvases from the top. Nothing at all means that the touch
// is the game's, while a grip that holds only its origin keeps it from the game.
std::optional<Gui::Grip> Gui::gripAt(Vec2 pixel) const {
  for (const ImmediateGui::Control& control : immediate_->controls_)
    if (control.takesTouches && control.owner && control.rect.contains(pixel) && !covers(*control.owner))
      return Grip{.origin = pixel, .immediate = true};

  for (const Canvas* canvas : canvasesFromTop()) {
    if (covers(canvas->object())) continue;
    // Button and list are looked for separately and may both be held, so that a drag can start on
    // a button within a list. `follow` settles which of them the finger meant.
    const Grip grip{pixel, topmostAt<Button>(canvas->object(), pixel), topmostAt<ScrollList>(canvas->object(), pixel)};
    if (grip.button || grip.list) return grip;
  }

  // The screen pictures on a modal canvas are buttons that look for their own touches.
  const bool swallowed =
      topModal() && std::ranges::none_of(pictures_, [&](const ScreenPicture* on) { return on->hitTest(pixel); });
  return swallowed ? std::optional(Grip{pixel}) : std::nullopt;
}

void Gui::follow(Grip& grip, const Touch& touch) {
  constexpr float shortestDrag = 12;  // In canvas units.
  // Kept for the next `runImmediateControls`. There is one hold, so a later touch on an immediate
  // control replaces it.
  if (grip.immediate) immediate_->hold_ = {grip.origin, touch};
  if (grip.list) {
    const float pixelsPerUnit = placementOf(grip.list->object()).pixelsPerUnit;
    // At 1.5 pixels per unit the finger must move more than 18 pixels up or down. The button is
    // then dropped for good: moving back does not make it a click again.
    if (std::abs(touch.position.y - grip.origin.y) > shortestDrag * pixelsPerUnit) grip.button = {};
    // Nothing scrolls while the button is still held, and that distance is not made up. At 1.5
    // pixels per unit, two moves of 10 pixels scroll only by the second, 6.7 units. Without a
    // button the list follows from the first pixel.
    if (!grip.button)
      engine_.scene().guard(*grip.list, [&] { grip.list->scrollBy(touch.deltaPosition.y / pixelsPerUnit); });
  }
  if (!grip.button) return;
  Button& button = *grip.button;
  // Worked out anew for each touch, so a finger that slides off the button and back on can still
  // click it, and `tintOf` shows it as pressed only meanwhile.
  grip.onButton = button.showing() && !covers(button.object()) && placementOf(button.object()).contains(touch.position);
  if (touch.phase == TouchPhase::ended && grip.onButton && button.interactable)
    engine_.scene().guard(button, [&] { button.click(); });
}

void Gui::runImmediateControls() {
  immediate_->controls_.clear();
  immediate_->screen_ = engine_.screenSize();
  engine_.scene().runOnLive(Callback::gui, [this](Behaviour& behaviour) {
    // Controls are added without an owner. If 3 are there and this behaviour adds 2, those at 3
    // and 4 become its object's.
    const std::size_t before = immediate_->controls_.size();
    behaviour.onGui(*immediate_);
    for (std::size_t i = before; i < immediate_->controls_.size(); ++i)
      immediate_->controls_[i].owner = behaviour.object();
  });
  // Dropped only after every behaviour has had its turn, so that all can see the finger, but a
  // click is not reported again in the next run.
  immediate_->hold_.reset();
}

void Gui::draw(Painter& painter) {
  struct Layer {
    float depth;
    std::function<void(Painter&)> draw;
  };
  // At one depth, a canvas is the ground for what lies on it.
  std::vector<Layer> layers;
  for (const Canvas* canvas : canvases_)
    layers.push_back({depthOf(canvas->object()), [=, this](Painter& to) {
                        drawWidgets(to, canvas->object(), {});
                        // Otherwise the clip of the last widget drawn would cut the layers that
                        // follow.
                        to.setClip(std::nullopt);
                      }});
  for (const ScreenPicture* picture : pictures_)
    layers.push_back({depthOf(picture->object()), [=](Painter& to) { picture->draw(to); }});
  for (const ImmediateGui::Control& control : immediate_->controls_)
    if (control.owner && control.owner->active()) layers.push_back({depthOf(*control.owner), control.draw});

  // Stable, so at equal depth the order of adding stands: canvases, then screen pictures, then
  // immediate controls.
  std::ranges::stable_sort(layers, {}, &Layer::depth);
  for (const Layer& layer : layers) layer.draw(painter);
}

void Gui::drawWidgets(Painter& painter, const Object& object, Color tint) const {
  const Placement placement = placementOf(object);
  const auto* button = object.find<Button>();
  // Passed on to the children, so a button dims all that lies on it, and buttons within buttons
  // multiply their tints.
  if (button) tint = tint * tintOf(*button);
  painter.setClip(placement.clip);
  // Words go on top of their object's picture, in whatever order the scene wrote the two.
  for (const bool words : {false, true})
    for (const auto& component : object.components())
      if (const auto* graphic = dynamic_cast<const Graphic*>(component.get());
          graphic && graphic->live() && words == bool(dynamic_cast<const Text*>(graphic)))
        graphic->draw(painter, placement, withinRange(graphic->color) * tint);

  for (const Object* child : object.children())
    if (isOnParentsLayer(*child)) drawWidgets(painter, *child, tint);
  if (button && button->showing() && !covers(object)) drawKeyCap(painter, button->key, placement.rect, tint.a);
}

Color Gui::tintOf(const Button& button) const {
  constexpr Color pressed{0.7f, 0.6f, 0.6f, 1};
  // Comes before the test for fingers, so an unusable button never looks pressed.
  if (!button.interactable) return button.unusableTint;
  const auto presses = [&](const auto& held) { return held.second.button.get() == &button && held.second.onButton; };
  return std::ranges::any_of(grips_, presses) ? pressed : Color{};
}

TextStyle Gui::keyCapStyle(float opacity) const {
  const float unit = screenUnit(engine_.screenSize());
  return {.font = Font::sansBold, .size = 0.021f * unit, .color = {0.1f, 0.08f, 0.07f, opacity}};
}

/// On the lower edge of the button.
std::optional<Rect> Gui::keyCapOf(const std::string& key, Rect button) const {
  if (key.empty() || !showsKeys) return std::nullopt;
  const TextStyle style = keyCapStyle(1);
  // On a screen of 1440 by 1080 the text is 22.7 pixels high and the badge 34. It is at least as
  // wide as it is high, and a third of it hangs below the button's edge.
  const float height = 1.5f * style.size;
  const float width = std::max(height, engine_.graphics().painter().measureText(key, 0, style).x + style.size * 0.7f);
  return Rect{button.center().x - width / 2, button.y - height / 3, width, height};
}

void Gui::drawKeyCap(Painter& painter, const std::string& key, Rect button, float opacity) const {
  const std::optional<Rect> cap = keyCapOf(key, button);
  if (!cap) return;
  painter.drawPicture({}, *cap, {.color = {0.85f, 0.8f, 0.7f, 0.85f * opacity}, .cornerRadius = cap->height / 4});
  painter.drawText(key, *cap, keyCapStyle(opacity));
}

}  // namespace vetla
