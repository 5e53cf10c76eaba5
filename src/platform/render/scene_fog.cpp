#include "platform/app/engine.h"
#include "platform/render/graphics.h"
#include "platform/scene/component.h"

namespace vetla {

/// The fog that a scene begins with.
class SceneFog : public Component {
 public:
  bool on = false;
  Color color{0, 0, 0, 1};
  float startDistance = 0, endDistance = 30;

  SCENE_FIELDS(on, color, startDistance, endDistance)

 private:
  void awake() override { engine().graphics().fog = {on, color, startDistance, endDistance}; }
};

REGISTER_COMPONENTS(SceneFog)

}  // namespace vetla
