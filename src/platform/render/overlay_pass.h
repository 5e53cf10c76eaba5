#pragma once

#include "platform/render/gpu_textures.h"
#include "platform/render/painter.h"

namespace vetla {

/// Draws a painting over whatever is on the screen.
class OverlayPass {
 public:
  explicit OverlayPass(GpuTextures& textures);

  void draw(const Painting& painting, Rect screen);

 private:
  GpuTextures& textures_;
  gl::Program plain_, textured_;
  gl::Triangles triangles_;
};

}  // namespace vetla
