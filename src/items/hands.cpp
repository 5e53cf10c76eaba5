/*
 * Ties two hand models to whether an object is on, and lets a carried object hold its offset from
 * a followed one while its rotation lags.
 */
#include "items/hands.h"

namespace vetla {

void enableDisableHand::show(bool shown) {
  // They may have gone first when the scene ends.
  for (const Ref<Object>& hand : {hands, handsRight})
    if (hand) hand->setActive(shown);
}

void handObjectMoves::start() {
  vectOffset = object().position() - goFollow->position();
  trailing_ = object().rotation();
}

void handObjectMoves::update() {
  object().setPosition(goFollow->position() + vectOffset);
  // Capped at 1 so that a long frame cannot turn past the target: 3 * 0.5 s gives 1.5, used as 1.
  trailing_ = glm::slerp(trailing_, goFollow->rotation(), glm::min(speed * deltaTime(), 1.0f));
  object().setRotation(trailing_);
}

REGISTER_COMPONENTS(enableDisableHand, handObjectMoves)

}  // namespace vetla
