/*
 * Shows texts for a limited time, counted down or up from the frame time in update(). A sinking
 * text switches its own object off at the end, so whoever wants it again has to switch the object
 * on and set travelDown, as NeedToGetOuttrigger does.
 */
#include "ui/timed_texts.h"

#include "platform/physics/collider.h"
#include "ui/alpha_fade.h"

namespace vetla {

void VetlaGoneText::update() {
  constexpr float showSeconds = 5;
  if (!textOnOff) return;
  timer += deltaTime();
  textOnOff = timer <= showSeconds;
  text->setEnabled(textOnOff);
  // Cleared at the end, so that the next request gets its full five seconds again.
  if (!textOnOff) timer = 0;
}

void SinkingText::start() {
  setHeight(restHeight_);
  travelDown = true;
}

void SinkingText::update() {
  constexpr float sinkPerFrame = 0.001f;
  if (!travelDown) return;
  timer -= deltaTime();
  setHeight(object().localPosition().y - sinkPerFrame);
  if (timer >= 0) return;
  travelDown = false;
  // Time and height are restored before the object goes off, because start() does not run again
  // for a second showing.
  timer = showSeconds;
  setHeight(restHeight_);
  object().setActive(false);
}

void SinkingText::setHeight(float height) {
  const Vec3 position = object().localPosition();
  object().setLocalPosition({position.x, height, position.z});
}

/// Tells him what he is here to do, the first time he walks through.
class NeedToGetOuttrigger : public Behaviour {
 public:
  Ref<TextInactivate> needToGetOutText;

  SCENE_FIELDS(needToGetOutText)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    needToGetOutText->object().setActive(true);
    needToGetOutText->travelDown = true;
    object().destroy();
  }
};

/// Fades its text out, once.
class fadeText1 : public Behaviour {
 public:
  Ref<ScreenPicture> text;
  float fadeTextSpeed = 0;

  SCENE_FIELDS(text, fadeTextSpeed)

  void start() override { startRoutine(fadeOut()); }

 private:
  Routine fadeOut() {
    co_await seconds(2);
    co_await alphaFade(text, 1, 0, &fadeTextSpeed);
  }
};

REGISTER_COMPONENTS(VetlaGoneText, TextInactivate, TextInactive2, NeedToGetOuttrigger, fadeText1)

}  // namespace vetla
