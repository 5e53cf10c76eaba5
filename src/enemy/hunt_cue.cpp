// What tells him that one of them is after him: the scene says what to do when the first of them begins to hunt him,
// and when the last has given up.

#include "enemy/vetla.h"
#include "platform/scene/call.h"

namespace vetla {

class HuntCue : public Behaviour {
 public:
  Ref<EnemyAIVetla> vetla, vetla1;
  std::vector<Call> whenHunted, whenLeftAlone;

  SCENE_FIELDS(vetla, vetla1, whenHunted, whenLeftAlone)

  void update() override {
    const bool now = hunts(*vetla) || hunts(*vetla1);
    if (now == hunted_) return;
    hunted_ = now;
    for (const Call& call : now ? whenHunted : whenLeftAlone) call();
  }

 private:
  static bool hunts(const EnemyAIVetla& enemy) { return enemy.live() && enemy.huntPlayer && !enemy.knockedOut(); }

  bool hunted_ = false;
};

REGISTER_COMPONENTS(HuntCue)

}  // namespace vetla
