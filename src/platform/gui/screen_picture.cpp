#include "platform/gui/screen_picture.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace vetla {

namespace {

/// A small key cap on the lower edge of a button.
void drawKeyCap(Painter& painter, const std::string& key, Rect button, float screenHeight, float opacity) {
  const TextStyle style{.font = Font::sansBold, .size = 0.021f * screenHeight, .color = {0.1f, 0.08f, 0.07f, opacity}};
  const float height = 1.5f * style.size;
  const float width = std::max(height, painter.measureText(key, screenHeight, style).x + style.size * 0.7f);
  const Rect cap{button.center().x - width / 2, button.y - height / 3, width, height};
  painter.drawPicture({}, cap, {.color = {0.85f, 0.8f, 0.7f, 0.85f * opacity}, .cornerRadius = height / 4});
  painter.drawText(key, cap, style);
}

}  // namespace

Rect ScreenPicture::rect() const {
  if (pixelInset) return *pixelInset;
  const Vec2 screen = engine().screenSize();
  const Vec2 pixels{size.x > 0 ? size.x * screen.y : screen.x, size.y > 0 ? size.y * screen.y : screen.y};
  const Vec2 corner = Vec2(object().position()) * screen + offset * screen.y - pixels / 2.0f;
  return {corner.x, corner.y, pixels.x, pixels.y};
}

int ScreenPicture::touchesOn(TouchPhase phase) const {
  return int(std::ranges::count_if(
      engine().input().touches(), [&](const Touch& touch) { return touch.phase == phase && hitTest(touch.position); }));
}

void ScreenPicture::draw(Painter& painter) const {
  const Color shown{color.r, color.g, color.b, std::min(color.a / fullAlpha, 1.0f)};
  if (shown.a <= 0) return;
  const Rect where = rect();
  const float screenHeight = engine().screenSize().y;
  if (picture || text.empty())
    painter.drawPicture(picture, {where.x, where.y, where.width * fillAmount, where.height},
                        {.color = shown, .part = {0, 0, fillAmount, 1}});
  if (!text.empty())
    painter.drawText(text, where, {.font = font, .size = textSize * screenHeight, .color = shown, .shadow = true});
  if (!key.empty() && engine().gui().showsKeys)
    drawKeyCap(painter, keyLabel.empty() ? key : keyLabel, where, screenHeight, shown.a);
}

void ScreenPicture::validate() {
  if (!key.empty() && size == Vec2(0)) throw ContentError("a picture with a `key` is a button: give it a `size`");
}

void ScreenPicture::onEnable() { engine().gui().pictures_.push_back(this); }

void ScreenPicture::onDisable() { std::erase(engine().gui().pictures_, this); }

REGISTER_COMPONENTS(ScreenPicture)

}  // namespace vetla
