/*
 * Has drawing go to an offscreen buffer with several samples a pixel, then merges these and copies
 * the colour to the screen. `begin` comes before the drawing and `finish` after it, copying at the
 * size that `begin` was given. The buffers get new storage only when that size changes.
 */
#include "platform/render/multisampling.h"

namespace vetla {

void Multisampling::begin(glm::ivec2 size) {
  if (size != size_) resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
}

void Multisampling::finish() {
  // Samples can be merged only into the format that they have, and the screen's may be another.
  copy(sampled_, resolved_);
  copy(resolved_, 0);
  // The last copy leaves reading bound to `resolved_`, so both reading and drawing are set to the
  // screen.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Multisampling::resize(glm::ivec2 size) {
  constexpr int samplesPerPixel = 4;
  size_ = size;
  const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
  attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, samplesPerPixel);
  attach(GL_DEPTH_ATTACHMENT, sampledDepth_, GL_DEPTH_COMPONENT24, samplesPerPixel);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  // Zero samples makes this an ordinary buffer, with no depth since only colour is copied.
  attach(GL_COLOR_ATTACHMENT0, resolvedColor_, GL_RGBA8, 0);
}

void Multisampling::copy(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace vetla
