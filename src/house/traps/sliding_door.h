#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class haveObjects;

/// The vault's door. It slides open along world x while a plate is pressed, and shut again while none is.
class doorSlide : public Behaviour {
 public:
  static constexpr float closedX = 20.60735f, openX = 16.31f;

  bool plattaTryck = false;
  bool maxH = false, maxV = false;  ///< It is at its open end; at its closed end.
  bool stopsound = false;

  SCENE_FIELDS(plattaTryck, maxH, maxV, stopsound)

  void start() override { moveToX(closedX); }
  void update() override;
  void StartSound();
  void StopSound();

 private:
  void moveToX(float x);
};

/// A plate in the floor that opens the sliding door for as long as he stands on it.
class tryckplatta : public Behaviour {
 public:
  Ref<doorSlide> slideDoor, soundHolder;
  bool ironKlumpOnPlace = false;  ///< A weight holds it down.
  Ref<haveObjects> standOnPlatta;
  Sound tryckplattaLjud;

  SCENE_FIELDS(slideDoor, soundHolder, ironKlumpOnPlace, standOnPlatta, tryckplattaLjud)

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

}  // namespace vetla
