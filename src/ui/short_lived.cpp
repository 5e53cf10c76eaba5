// Things on the screen that remove themselves.

#include "platform/scene/behaviour.h"

namespace vetla {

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

REGISTER_COMPONENTS(DestroyText, destroyInSeconds, DestroyInMainScene)

}  // namespace vetla
