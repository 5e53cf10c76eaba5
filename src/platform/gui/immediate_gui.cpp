#include "platform/gui/immediate_gui.h"

namespace vetla {

void ImmediateGui::picture(Rect where, const Picture& picture) {
  const Rect rect = fromTop(where);
  controls_.push_back({{}, rect, false, [=](Painter& painter) { painter.drawPicture(picture, rect); }});
}

void ImmediateGui::label(Rect where, std::string text) {
  const Rect rect = fromTop(where);
  const TextStyle style = textStyle(Align::left);
  const auto draw = [=, text = std::move(text)](Painter& painter) { painter.drawText(text, rect, style); };
  controls_.push_back({{}, rect, false, draw});
}

bool ImmediateGui::button(Rect where, std::string text) {
  const Rect rect = fromTop(where);
  const Touch* finger = fingerOn(rect);
  const bool pressed = finger && rect.contains(finger->position);
  const float grey = pressed ? 0.35f : 0.15f;
  const TextStyle style = textStyle(Align::center);
  controls_.push_back({{}, rect, true, [=, text = std::move(text)](Painter& painter) {
                         painter.drawPicture({}, rect, {.color = {grey, grey, grey, 0.9f}, .cornerRadius = 6});
                         painter.drawText(text, rect, style);
                       }});
  return pressed && finger->phase == TouchPhase::ended;
}

float ImmediateGui::slider(Rect where, float value, float lowest, float highest, const GuiStyle& track,
                           const GuiStyle& thumb) {
  const Rect rect = fromTop(where);
  const float thumbWidth = thumb.fixedWidth > 0 ? thumb.fixedWidth : rect.height;
  const float travel = std::max(rect.width - thumbWidth, 1.0f);
  if (const Touch* finger = fingerOn(rect))
    value = glm::mix(lowest, highest, glm::clamp((finger->position.x - rect.x - thumbWidth / 2) / travel, 0.0f, 1.0f));

  const float share = glm::clamp((value - lowest) / (highest - lowest), 0.0f, 1.0f);
  // Its picture stays square, whatever the shape of the screen makes of its width.
  const Rect knob{rect.x + share * travel + (thumbWidth - rect.height) / 2, rect.y, rect.height, rect.height};
  controls_.push_back({{}, rect, true, [=](Painter& painter) {
                         painter.drawPicture(track.picture, rect, {.color = track.color});
                         painter.drawPicture(thumb.picture, knob, {.color = thumb.color});
                       }});
  return value;
}

const Touch* ImmediateGui::fingerOn(Rect rect) const {
  return hold_ && rect.contains(hold_->origin) ? &hold_->touch : nullptr;
}

TextStyle ImmediateGui::textStyle(Align align) const {
  constexpr float linesPerScreen = 50;
  return {.font = Font::sans, .size = screenHeight_ / linesPerScreen, .align = align, .shadow = true};
}

}  // namespace vetla
