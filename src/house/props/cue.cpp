#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/call.h"

namespace vetla {

/// Calls that a scene ties to an object: to its being switched on or off, or to the player's stepping into it.
class Cue : public Behaviour {
 public:
  std::vector<Call> whenOn, whenOff, whenEntered;

  SCENE_FIELDS(whenOn, whenOff, whenEntered)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) make(whenEntered);
  }

 private:
  void onEnable() override { make(whenOn); }
  void onDisable() override { make(whenOff); }

  static void make(const std::vector<Call>& calls) {
    for (const Call& call : calls) call();
  }
};

REGISTER_COMPONENTS(Cue)

}  // namespace vetla
