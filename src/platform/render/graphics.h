#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/assets/handles.h"
#include "platform/assets/texture.h"
#include "platform/scene/math.h"

namespace vetla {

class Camera;
class Engine;
class Painter;
struct Painting;
struct Stage;

struct Fog {
  bool enabled = false;
  Color color{0, 0, 0, 1};
  float startDistance = 0;
  float endDistance = 30;
};

struct DrawCounts {
  int rooms = 0, drawCalls = 0, triangles = 0;
};

/// Draws the scene. It makes no GL call before the first `draw`, so a run without a window needs no context.
class Graphics {
 public:
  explicit Graphics(Engine& engine);
  ~Graphics();

  Fog fog;
  /// Smooth edges and finely filtered textures. Unless it is set before the first `draw`: wherever there is a graphics
  /// card to pay for them.
  std::optional<bool> fine;

  /// The camera that is seen on the screen, if any.
  Camera* mainCamera() const;
  Painter& painter() { return *painter_; }

  /// Once a frame, drawn or not.
  void update(float deltaTime);
  /// The world, and over it whatever `overlay` paints.
  void draw(const std::function<void(Painter&)>& overlay);
  /// A picture for the screen that is soon to be shown, as the blood of a blow is once she strikes: it is read and
  /// decoded meanwhile, so that the frame that first shows it need not wait for that.
  void expect(const Picture& picture);
  /// Lets go of the graphics card's copies of what the scene that is going held, before the next one loads.
  void leaveScene();
  /// What the last `draw` left on the screen.
  Pixels readScreen();
  /// What the last `draw` drew of the world.
  const DrawCounts& counts() const { return counts_; }
  /// Whether shaders that the pictures so far did not need are still to be compiled, a little with each frame.
  bool compiling() const;

  /// Where the components enter themselves.
  Stage& stage() { return *stage_; }

 private:
  struct Device;

  void drawTextureCameras(const Painting& painting, bool worldHidden);
  void clearScreen();
  void drawMainCamera();

  Engine& engine_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Device> device_;
  DrawCounts counts_;
};

}  // namespace vetla
