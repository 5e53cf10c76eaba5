#pragma once

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"
#include "support/shapes.h"

namespace vetla {

inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0, 0, 0}, white{1, 1, 1};
inline constexpr Color grey(float level) { return {level, level, level}; }

inline void PrintTo(const Color& color, std::ostream* out) { *out << describe({color.r, color.g, color.b}); }

MATCHER_P(Looks, color, "") {
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.04f;
}

/// Draws with the real renderer on a small screen, and reads the pixels back.
class DrawingTest : public GameTest {
 protected:
  static constexpr int side = 100;

  DrawingTest() { host.screenSize = Vec2(side); }

  /// These objects, before a camera at the origin that sees 90 degrees. Each renderer is given a white square.
  void stage(const std::string& objects) {
    build("objects:\n- {name: Eye, Camera: {fieldOfView: 90}}\n" + objects);
    for (Object* object : scene().allObjects())
      if (auto* renderer = object->find<Renderer>()) renderer->mesh = square();
    runFrame();
  }

  Graphics& graphics() { return engine().graphics(); }

  /// Draws, and returns the pixel that far from the left and from the top.
  Color seen(int x = side / 2, int y = side / 2) {
    pilot().draw();
    return graphics().readScreen().at(x, y);
  }
};

}  // namespace vetla
