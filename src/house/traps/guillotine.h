#pragma once

#include "enemy/noise.h"

namespace vetla {

/// Splits the melon under the falling blade. The crash carries through the house.
class giljotinTrigger : public NoiseMaker {
 public:
  Ref<Object> melon, deladMelon, keyShow;
  Ref<Object> spak;  ///< The lever; untagged while the blade moves, so it can't be pulled.
  Sound ObjectLjud;
  bool meloninPlace = false;

  MORE_SCENE_FIELDS(NoiseMaker, melon, deladMelon, keyShow, spak, ObjectLjud, meloninPlace)

  void onTriggerEnter(Collider& other) override;

 private:
  Routine chop();
  void splitMelon();
  Routine giljoTimer();
};

}  // namespace vetla
