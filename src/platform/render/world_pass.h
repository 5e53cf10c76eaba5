#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/gpu_textures.h"
#include "platform/render/graphics.h"

namespace vetla {

/// Draws what a camera sees into the bound framebuffer.
class WorldPass {
 public:
  explicit WorldPass(GpuTextures& textures);

  /// Uploads all that the renderers will need, so that coming into a room doesn't stall a frame. Their shaders are
  /// compiled as the next picture needs them, and the rest by `rehearseSome` in the frames after it. False if they
  /// needed nothing new.
  bool prepare(const std::vector<Renderer*>& renderers);
  /// Compiles the shaders that are still to be rehearsed, for about `budget` and at least one, into the screen.
  void rehearseSome(std::chrono::duration<double> budget);
  bool rehearsing() const { return !rehearsals_.empty(); }
  void draw(const Stage& stage, const Camera& camera, const Fog& fog, DrawCounts& counts);
  void forgetUnused() { meshes_.forgetUnused(); }
  /// Those of a scene that is left are never needed.
  void forgetRehearsals() { rehearsals_.clear(); }

 private:
  /// What is the same for all the draws of one view.
  struct Setting {
    Mat4 worldToClip;
    bool upsideDown = false;
    Vec4 hazeRamps{0};
    Color fogColor, background;
  };

  /// One surface of a mesh, dressed as its renderer shows it.
  struct Rehearsal {
    Draw draw;
    Mesh mesh;
    std::size_t surface = 0;
  };

  void rehearse(const Rehearsal& rehearsal);
  void setState(const Draw& draw, const Setting& setting);
  void setShader(const Draw& draw, const Setting& setting);
  void submit(const Draw& draw, DrawCounts& counts);
  /// Other passes use programs and pictures of their own between this one's draws.
  void forgetBindings() {
    using_ = nullptr;
    bound_ = {};
  }

  GpuTextures& textures_;
  GpuMeshes meshes_;
  std::map<ShaderFeatures, WorldShader> shaders_;
  std::deque<Rehearsal> rehearsals_;
  gl::Triangles quads_{GpuVertex::attributes};
  Picture softDot_;
  const WorldShader* using_ = nullptr;
  std::array<const Texture*, 2> bound_{};
};

}  // namespace vetla
