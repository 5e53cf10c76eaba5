#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;

/// He limps worse as the days go by.
constexpr std::string_view headBobClip(bool day2, bool day3) {
  return day2 ? "HeadBobAnimation2" : day3 ? "HeadBobAnimation3" : "HeadBobAnimation";
}

/// Bobs his head while he walks. The bob's clip calls `step` as each foot comes down.
class Footsteps : public Behaviour {
 public:
  std::vector<Sound> footstepConcrete, footstepGrus;
  bool isWalking = true;
  bool walkGrus = false;  ///< He is on gravel.
  Ref<Animation> headBob;
  bool day2 = false, day3 = false;

  SCENE_FIELDS(footstepConcrete, footstepGrus, isWalking, walkGrus, headBob, day2, day3)
  SCENE_METHODS(&Footsteps::step, &Footsteps::walk, &Footsteps::stopwalk)

  void step();
  void walk();
  void stopwalk();
};

}  // namespace vetla
