/*
 * Draws the graphics of a canvas and carries out the clicks that `Gui` finds. `Gui` hands each
 * graphic its placement and an already tinted colour, and canvas units become pixels here through
 * `pixelsPerUnit`. A dropdown is a button whose click opens its choices, and each choice is a
 * button that reports back to it through a listener.
 */
#include "platform/gui/widgets.h"

#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

void drawPosed(Painter& painter, const Object& object, const Picture& picture, Rect rect, PictureStyle style) {
  const Vec2 scale = object.localScale();
  // Scales about the middle of the rectangle and drops the sign, which is handled below as a
  // mirror image.
  const Vec2 size = rect.size() * glm::abs(scale), corner = rect.center() - size / 2.0f;
  Rect& part = style.part;
  // A negative width reads the picture from right to left: the part {0, 0, 1, 1} becomes {1, 0,
  // -1, 1}.
  if (scale.x < 0) part = {part.x + part.width, part.y, -part.width, part.height};
  if (scale.y < 0) part = {part.x, part.y + part.height, part.width, -part.height};
  style.degrees = object.localAngles().z;
  painter.drawPicture(picture, {corner.x, corner.y, size.x, size.y}, style);
}

}  // namespace

void Image::draw(Painter& painter, const Placement& where, Color shade) const {
  Rect filled = where.rect;
  // The width and the part of the picture shrink alike, so the picture is cut off and not
  // squeezed.
  filled.width *= fillAmount;
  drawPosed(painter, object(), sprite, filled,
            {.color = shade, .part = {0, 0, fillAmount, 1}, .cornerRadius = cornerRadius * where.pixelsPerUnit});
}

void RawImage::draw(Painter& painter, const Placement& where, Color shade) const {
  const Picture& own = texture;
  drawPosed(painter, object(), camera ? camera->texture() : own, where.rect,
            {.color = shade, .cornerRadius = cornerRadius * where.pixelsPerUnit});
}

Vec2 Text::measure(float wrapWidth) const {
  const float scale = placementOf(object()).pixelsPerUnit;
  // Measured in pixels, as it will be drawn, and turned back: at 1.5 pixels per unit a wrap width
  // of 200 is measured as 300, and a height of 63 pixels comes back as 42.
  return engine().graphics().painter().measureText(text, wrapWidth * scale, {.font = font, .size = size * scale}) /
         scale;
}

TextStyle Text::styleIn(const Placement& where) const {
  return {.font = font,
          .size = size * where.pixelsPerUnit,
          .align = align,
          .shadow = shadow,
          .maxHeight = ellipsis ? where.rect.height : 0};
}

void Text::draw(Painter& painter, const Placement& where, Color shade) const {
  TextStyle style = styleIn(where);
  style.color = shade;
  painter.drawText(text, where.rect, style);
}

void Button::addListener(Component& owner, std::function<void()> listener) {
  listeners_.push_back({owner, std::move(listener)});
}

bool Button::showing() const {
  // A button without an image shows for as long as it is live.
  const auto* picture = object().find<Image>();
  return live() && (!picture || picture->enabled());
}

void Button::click() {
  for (const Call& call : onClick) call();
  // A copy, since a listener may add another.
  for (const Listener& listener : std::vector(listeners_))
    if (listener.owner) scene().guard(*listener.owner, listener.call);
}

void Dropdown::setValue(int index) {
  if (index != value) choose(index);
}

void Dropdown::choose(int index) {
  // An index outside the list stops here, before anything changes, and leaves the list open.
  if (!showChoice(index)) return;
  // Set before the calls below, so that they read the new value.
  value = index;
  close();
  for (const Call& call : onValueChanged) call();
}

bool Dropdown::showChoice(int index) {
  if (index < 0 || std::size_t(index) >= choices->children().size()) return false;
  label->text = choices->child(index).get<Text>().text;
  return true;
}

void Dropdown::click() {
  Button::click();
  // Opens the list on every click and never toggles it; `choose` or `close` shuts it.
  choices->setActive(true);
}

void Dropdown::validate() {
  for (const Object* choice : choices->children())
    if (!choice->find<Button>() || !choice->find<Text>())
      throw ContentError("every child of a dropdown's `choices` needs a Button and a Text");
}

void Dropdown::awake() {
  // Only fills in the label. `choose` would also announce a change that nobody made.
  showChoice(value);
  // Each listener keeps the index its child has now, so children added or reordered later are not
  // accounted for.
  for (int index = 0; index < std::ssize(choices->children()); ++index)
    choices->child(index).get<Button>().addListener(*this, [this, index] { choose(index); });
}

void Dropdown::onDisable() {
  // Keeps the list from still being open when the dropdown is enabled again.
  if (choices) close();
}

REGISTER_COMPONENTS(Image, RawImage, Text, Button, Dropdown)

}  // namespace vetla
