#include "platform/app/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"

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

/// Draws its object only while there is fog. The sky takes no fog, so a misty one is hung before it.
class ShownInFog : public Behaviour {
 public:
  void update() override { get<Renderer>().setEnabled(engine().graphics().fog.enabled); }
};

REGISTER_COMPONENTS(SceneFog, ShownInFog)

}  // namespace vetla
