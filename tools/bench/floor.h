#pragma once

#include "platform/render/gpu_textures.h"

namespace vetla {

/// The least that a frame could cost: the screen covered once with texture x light map. Frames are measured against
/// it, so that figures from different machines can be compared.
class Floor {
 public:
  Floor();

  void draw();

 private:
  void bindPictures();

  gl::Program program_;
  GpuTextures textures_;
  Picture picture_, lightMap_;
};

}  // namespace vetla
