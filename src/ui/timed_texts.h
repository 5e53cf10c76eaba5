#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Shows its text for five seconds on request.
class VetlaGoneText : public Behaviour {
 public:
  bool textOnOff = false;
  float timer = 0;
  Ref<ScreenPicture> text;

  SCENE_FIELDS(textOnOff, timer, text)

  void update() override;
};

/// A text that sinks for three seconds and then switches itself off. It does so by itself only the first time.
class SinkingText : public Behaviour {
 public:
  static constexpr float showSeconds = 3;

  bool travelDown = false;
  float timer = showSeconds;

  SCENE_FIELDS(travelDown, timer)

  void start() override;
  void update() override;

 protected:
  explicit SinkingText(float restHeight) : restHeight_(restHeight) {}

 private:
  void setHeight(float height);

  float restHeight_;
};

struct TextInactivate : SinkingText {
  TextInactivate() : SinkingText(14.15f) {}
};

struct TextInactive2 : SinkingText {
  TextInactive2() : SinkingText(14.27f) {}
};

}  // namespace vetla
