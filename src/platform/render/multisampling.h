#pragma once

#include "platform/render/gl.h"
#include "platform/scene/math.h"

namespace vetla {

/// A stand-in for the screen with four samples a pixel, which smooths the edges of what is drawn into it.
class Multisampling {
 public:
  /// Sends drawing here.
  void begin(glm::ivec2 size);
  /// Puts the picture on the screen, and sends drawing back there.
  void finish();

 private:
  void resize(glm::ivec2 size);
  void copy(GLuint from, GLuint to) const;

  glm::ivec2 size_{0};
  gl::Framebuffer sampled_, resolved_;
  gl::Renderbuffer sampledColor_, sampledDepth_, resolvedColor_;
};

}  // namespace vetla
