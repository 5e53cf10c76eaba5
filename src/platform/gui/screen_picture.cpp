/*
 * Places a picture by its object's position and lets the game ask for the touches on it, instead
 * of calling back. `rect` serves drawing and hit tests alike, so what is seen and what is touched
 * stay together. While enabled, the component is in `Gui`'s list, through which it is drawn and
 * found by its key.
 */
#include "platform/gui/screen_picture.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace vetla {

Rect ScreenPicture::rect() const {
  if (pixelInset) return *pixelInset;
  const Vec2 screen = engine().screenSize();
  const float unit = screenUnit(screen);
  const Vec2 pixels{size.x > 0 ? size.x * unit : screen.x, size.y > 0 ? size.y * unit : screen.y};
  // On 1600 by 1000 the unit is 1000: a size of 0.2 by 0.1 at (0.5, 0.25) is 200 by 100 pixels,
  // with its corner at (700, 200).
  const Vec2 corner = Vec2(object().position()) * screen + offset * unit - pixels / 2.0f;
  return {corner.x, corner.y, pixels.x, pixels.y};
}

bool ScreenPicture::hitTest(Vec2 pixel) const { return rect().contains(pixel) && !engine().gui().covers(object()); }

int ScreenPicture::touchesOn(TouchPhase phase) const {
  return int(std::ranges::count_if(
      engine().input().touches(), [&](const Touch& touch) { return touch.phase == phase && hitTest(touch.position); }));
}

void ScreenPicture::draw(Painter& painter) const {
  // An alpha of 0.25 is drawn at 0.5, and from `fullAlpha` up it is opaque.
  const Color shown{color.r, color.g, color.b, std::min(color.a / fullAlpha, 1.0f)};
  if (shown.a <= 0) return;
  const Rect where = rect();
  if (picture || text.empty())
    painter.drawPicture(picture, {where.x, where.y, where.width * fillAmount, where.height},
                        {.color = shown, .part = {0, 0, fillAmount, 1}});
  if (!text.empty()) {
    TextStyle style = textStyle();
    style.color = shown;
    painter.drawText(text, where, style);
  }
  if (!engine().gui().covers(object()))
    engine().gui().drawKeyCap(painter, keyLabel.empty() ? key : keyLabel, where, shown.a);
}

TextStyle ScreenPicture::textStyle() const {
  return {.font = font, .size = textSize * screenUnit(engine().screenSize()), .shadow = true};
}

void ScreenPicture::validate() {
  if (!key.empty() && size == Vec2(0)) throw ContentError("a picture with a `key` is a button: give it a `size`");
}

void ScreenPicture::onEnable() { engine().gui().pictures_.push_back(this); }

// The list holds bare pointers, so one left behind would dangle.
void ScreenPicture::onDisable() { std::erase(engine().gui().pictures_, this); }

REGISTER_COMPONENTS(ScreenPicture)

}  // namespace vetla
