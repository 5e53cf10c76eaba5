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

/// A portrait that looks the other way every ten seconds.
class movHead : public Behaviour {
 public:
  Picture headR, headL;
  Ref<ScreenPicture> head;
  bool headMove = false;

  SCENE_FIELDS(headR, headL, head, headMove)

  void start() override {
    head->picture = headR;
    startRoutine(lookAwayAndBack());
  }

  void update() override {
    if (std::exchange(headMove, false)) startRoutine(lookAwayAndBack());
  }

 private:
  Routine lookAwayAndBack() {
    constexpr float stareSeconds = 10;
    co_await seconds(stareSeconds);
    head->picture = headL;
    co_await seconds(stareSeconds);
    head->picture = headR;
    headMove = true;
  }
};

/// Removes its object after a time, unless that is switched off first.
class ShortLived : public Behaviour {
 public:
  void start() override { startRoutine(expire()); }

 protected:
  explicit ShortLived(float lifeSeconds) : lifeSeconds_(lifeSeconds) {}

 private:
  Routine expire() {
    co_await seconds(lifeSeconds_);
    object().destroy();
  }

  float lifeSeconds_;
};

struct DestroyText : ShortLived {
  DestroyText() : ShortLived(3) {}
};

struct destroyInSeconds : ShortLived {
  destroyInSeconds() : ShortLived(1.3f) {}
};

/// Removes its object if it starts in the start scene.
struct DestroyInMainScene : Behaviour {
  void start() override {
    if (scene().index() == 0) object().destroy();
  }
};

REGISTER_COMPONENTS(VetlaGoneText, TextInactivate, TextInactive2, NeedToGetOuttrigger, fadeText1, movHead, DestroyText,
                    destroyInSeconds, DestroyInMainScene)

}  // namespace vetla
