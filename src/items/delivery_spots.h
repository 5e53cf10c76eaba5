#pragma once

#include "platform/scene/behaviour.h"
#include "ui/touch_buttons.h"

namespace vetla {

class pickUp;
class soundEffects;
class startADay;

/// The zone by the hole in the attic floor, where he can lay a plank across.
class placePlanka : public Behaviour {
 public:
  Ref<pickUp> holdingPlanka;
  Ref<Object> highlightPlanka, PlaceButton, text;
  bool holeOpen = false;
  bool startText = false;  ///< He has had the hint.

  SCENE_FIELDS(holdingPlanka, highlightPlanka, PlaceButton, text, holeOpen, startText)

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void highlight(bool on);
  Routine showHint();
};

/// The button that lays the plank.
class placePlankaHole : public TouchButton {
 public:
  Ref<pickUp> handHolder;

  SCENE_FIELDS(handHolder)

  placePlankaHole() : TouchButton(TouchPhase::began) {}

 private:
  void onTouch() override;
};

/// Something solid to all but the player.
class plankaHitSpot : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// The zone before the painting's frame, which takes each piece that he brings.
class tavelbitTrigger : public Behaviour {
 public:
  Ref<pickUp> checkTavelbitar;
  Ref<startADay> checkTavla;
  Ref<Object> tb1Ram, tb2Ram, tb3Ram, tb4Ram;  ///< The pieces in the frame.
  Ref<Object> tb1Hand, tb2Hand, tb3Hand, tb4Hand;
  Ref<Object> dropObjectButton, mittenRing;
  Ref<soundEffects> soundHolder;

  SCENE_FIELDS(checkTavelbitar, checkTavla, tb1Ram, tb2Ram, tb3Ram, tb4Ram, tb1Hand, tb2Hand, tb3Hand, tb4Hand,
               dropObjectButton, mittenRing, soundHolder)

  void onTriggerStay(Collider& other) override;

 private:
  void deliver(bool& held, bool& placed, Object& inHand, Object& inFrame);
};

}  // namespace vetla
