// The camera behind the view of her, and its button.

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/gui/widgets.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Backs away in front of her for as long as `view` shows, and comes closer where a wall leaves it no room.
class EnemyCamera : public Behaviour {
 public:
  Ref<Object> enemy;
  Ref<RawImage> view;
  Ref<Image> frame;  ///< Shows along with the view.

  SCENE_FIELDS(enemy, view, frame)

  void update() override {
    constexpr Vec3 chest{0, 2.1f, 0}, vantage{0.8f, 1, 3.4f};
    constexpr float clearance = 0.4f, turnsPerSecond = 2.5f;
    // While nobody looks it only keeps her heading, so as not to swing round when the view opens.
    const float share = view->enabled() ? std::min(turnsPerSecond * deltaTime(), 1.0f) : 1;
    heading_ = glm::slerp(heading_, enemy->rotation(), share);
    frame->setEnabled(view->enabled());
    if (!view->enabled()) return;

    const Ray outward{enemy->position() + chest, glm::normalize(heading_ * vantage)};
    const std::optional<RayHit> wall = physics().raycast(outward, glm::length(vantage) + clearance, defaultRayLayers);
    const float distance = wall ? std::max(wall->distance - clearance, clearance) : glm::length(vantage);
    object().setPosition(outward.origin + outward.direction * distance);
    object().lookAt(outward.origin);
  }

 private:
  Quat heading_ = noRotation;
};

/// It shows along with `controls` unless adverts are off, and is dim while the next interstitial loads.
class EnemyCameraButton : public Behaviour {
 public:
  Ref<Object> controls;

  SCENE_FIELDS(controls)

  void update() override {
    get<Image>().setEnabled(controls->active() && engine().adverts().running());
    get<Button>().interactable = engine().adverts().available(AdvertKind::interstitial);
  }
};

REGISTER_COMPONENTS(EnemyCamera, EnemyCameraButton)

}  // namespace vetla
