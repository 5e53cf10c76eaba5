/*
 * Turns each call into a rectangle measured from the bottom left and a stored drawing function,
 * and answers it at once from the finger in `hold_`. `Gui` fills in the owner afterwards, draws
 * the controls later and uses their rectangles to catch the next touches, so a control reacts to a
 * finger that was matched against an earlier run.
 */
#include "platform/gui/immediate_gui.h"

#include <algorithm>

#include "platform/gui/canvas.h"

namespace vetla {

void ImmediateGui::picture(Rect where, const Picture& picture) {
  // On a screen 1000 pixels high, a rectangle 50 high at 100 from the top starts at 850 from the
  // bottom.
  const Rect rect = fromTop(where);
  // Captures copies, since the drawing happens after this call has returned.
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
  // The finger must have come down on the button and be on it now; `fingerOn` checks only the
  // first.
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
  // At least 1, so that a thumb as wide as its track does not lead to a division by zero.
  const float travel = std::max(rect.width - thumbWidth, 1.0f);
  // The thumb's middle follows the finger. With the track at 100, a travel of 200 and a thumb of
  // 20, a finger at 160 gives (160 - 100 - 10) / 200 = 0.25, which is 2 between 0 and 8. Past
  // either end the value stays at that end.
  if (const Touch* finger = fingerOn(rect))
    value = glm::mix(lowest, highest, glm::clamp((finger->position.x - rect.x - thumbWidth / 2) / travel, 0.0f, 1.0f));

  // A screen taller than it is wide gives the slider more height than its width can carry. It takes touches in all of
  // it, but is drawn no thicker than on a landscape screen.
  constexpr float thickest = 0.052f;  // In screen units.
  const float thickness = std::min(rect.height, thickest * screenUnit(screen_));
  const Rect band{rect.x, rect.center().y - thickness / 2, rect.width, thickness};
  // Clamped for drawing only: without a finger, a value out of range is returned as it came.
  const float share = glm::clamp((value - lowest) / (highest - lowest), 0.0f, 1.0f);
  // Its picture stays square, whatever the shape of the screen makes of its width.
  const Rect knob{band.x + share * travel + (thumbWidth - thickness) / 2, band.y, thickness, thickness};
  controls_.push_back({{}, rect, true, [=](Painter& painter) {
                         painter.drawPicture(track.picture, band, {.color = track.color});
                         painter.drawPicture(thumb.picture, knob, {.color = thumb.color});
                       }});
  return value;
}

// Goes by where the finger came down, so a slider keeps it when it strays outside. The pointer is
// into `hold_` and must not outlive this run.
const Touch* ImmediateGui::fingerOn(Rect rect) const {
  return hold_ && rect.contains(hold_->origin) ? &hold_->touch : nullptr;
}

TextStyle ImmediateGui::textStyle(Align align) const {
  constexpr float linesPerScreen = 50;
  return {.font = Font::sans, .size = screen_.y / linesPerScreen, .align = align, .shadow = true};
}

}  // namespace vetla
