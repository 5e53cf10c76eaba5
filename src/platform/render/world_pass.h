#pragma once

#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/graphics.h"

namespace vetla {

/// Draws what a camera sees into the bound framebuffer.
class WorldPass {
 public:
  explicit WorldPass(GpuTextures& textures);

  /// Uploads all that the renderers will need, so that coming into a room doesn't stall a frame.
  void prepare(const std::vector<Renderer*>& renderers);
  void draw(const Stage& stage, const Camera& camera, const Fog& fog, DrawCounts& counts);
  void forgetUnused() { meshes_.forgetUnused(); }

 private:
  /// What is the same for all the draws of one view.
  struct Setting {
    Mat4 worldToClip;
    bool upsideDown = false;
    Vec4 hazeRamps{0};
    Color fogColor, background;
  };

  void rehearse(const Renderer& renderer, const Mesh& source);
  void setState(const Draw& draw, const Setting& setting);
  void setShader(const Draw& draw, const Setting& setting);
  void submit(const Draw& draw, DrawCounts& counts);

  GpuTextures& textures_;
  GpuMeshes meshes_;
  std::map<ShaderFeatures, WorldShader> shaders_;
  gl::Triangles quads_{GpuVertex::attributes};
  Picture softDot_;
};

}  // namespace vetla
