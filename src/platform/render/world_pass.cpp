#include "platform/render/world_pass.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <optional>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace vetla {
namespace {

/// From this share of the way to the far plane, things fade into the background.
constexpr float farFadeStart = 0.65f;
/// The nearest share of the depth buffer's range, which what is drawn in front has to itself. The world reaches into it
/// only where it touches the near plane, and keeps its own depths as they were.
constexpr float inFrontDepth = 1.0f / 1024;

Picture makeSoftDot() {
  constexpr int side = 64;
  Pixels dot{side, side};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float radius = glm::length((Vec2(x, y) + 0.5f) / (side / 2.0f) - 1.0f);
      dot.rgba.insert(dot.rgba.end(), {255, 255, 255, std::uint8_t(255 * (1 - glm::smoothstep(0.0f, 0.97f, radius)))});
    }
  return std::make_shared<Texture>("soft dot", std::move(dot));
}

/// The slope and offset of a line that rises from 0 at `start` to 1 at `end`.
Vec2 ramp(float start, float end) { return Vec2(1, -start) / std::max(end - start, 0.001f); }

Vec4 hazeRampsOf(const Camera& camera, const Fog& fog) {
  const Vec2 fogRamp = fog.enabled ? ramp(fog.startDistance, fog.endDistance) : Vec2(0);
  const Vec2 farRamp = ramp(camera.farClipPlane * farFadeStart, camera.farClipPlane);
  return {fogRamp.x, farRamp.x, fogRamp.y, farRamp.y};
}

View viewOf(const Camera& camera, const Fog& fog) {
  Mat4 pose = camera.object().drawnMatrix();
  for (int axis = 0; axis < 3; ++axis) pose[axis] = glm::normalize(pose[axis]);
  // A picture's top row comes first, and OpenGL draws the bottom row first.
  const Mat4 flip = glm::scale(Mat4(1), {1, camera.drawsToScreen() ? 1 : -1, 1});
  const Mat4 lens = flip * camera.projection();
  const Mat4 ownPlaceToClip = lens * glm::inverse(pose);
  const Vec3 ownPlace = pose[3];
  pose[3] -= pose[2] * camera.standOff;
  return {.eye = pose[3],
          .right = pose[0],
          .up = pose[1],
          .worldToClip = lens * glm::inverse(pose),
          .inFront = camera.inFront.get(),
          .inFrontToClip = ownPlaceToClip,
          .inFrontEye = ownPlace,
          .farClip = camera.farClipPlane,
          .hazeStart = std::min(fog.enabled ? fog.startDistance : INFINITY, camera.farClipPlane * farFadeStart)};
}

std::vector<GLuint> quadIndices(GLuint cornerCount) {
  std::vector<GLuint> indices;
  for (GLuint i = 0; i < cornerCount; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  return indices;
}

void clear(GLbitfield buffers) {
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

/// Tells the driver that the colour will be painted over, so that it need neither clear it nor read it back in.
void forgetColor() {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  const GLenum color = framebuffer == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
  glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, 1, &color);
}

/// Keeps the driver from so much as testing the depth of pixels outside the part of the view that a draw can show in:
/// the doorways through which a room beyond is seen are often a small part of it.
class Scissor {
 public:
  Scissor() { glGetIntegerv(GL_VIEWPORT, viewport_.data()); }
  Scissor(const Scissor&) = delete;
  ~Scissor() { glDisable(GL_SCISSOR_TEST); }

  void cutTo(const ViewArea& area) {
    // A pixel more on every side, for an edge that the rounding of the rasteriser puts in the next one.
    constexpr int margin = 1;
    const Vec2 corner(viewport_[0], viewport_[1]), size(viewport_[2], viewport_[3]);
    const glm::ivec2 least =
        glm::max(glm::ivec2(glm::floor(corner + (area.min + 1.0f) / 2.0f * size)) - margin, glm::ivec2(corner));
    const glm::ivec2 most =
        glm::min(glm::ivec2(glm::ceil(corner + (area.max + 1.0f) / 2.0f * size)) + margin, glm::ivec2(corner + size));
    const std::array<GLint, 4> box{least.x, least.y, most.x - least.x, most.y - least.y};
    if (box == viewport_) {
      if (box_) glDisable(GL_SCISSOR_TEST);
      box_.reset();
      return;
    }
    if (box_ == box) return;
    if (!box_) glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    box_ = box;
  }

 private:
  std::array<GLint, 4> viewport_{};
  std::optional<std::array<GLint, 4>> box_;
};

}  // namespace

WorldPass::WorldPass(GpuTextures& textures) : textures_(textures), softDot_(makeSoftDot()) {}

bool WorldPass::prepare(const std::vector<Renderer*>& renderers) {
  std::vector<std::pair<const Renderer*, Mesh>> unseen;
  for (const Renderer* renderer : renderers)
    for (const Mesh& mesh : {renderer->mesh, renderer->farMesh})
      if (mesh && !meshes_.holds(mesh)) unseen.emplace_back(renderer, mesh);
  if (unseen.empty()) return false;
  std::vector<GpuTextures::Preparing> pictures;
  for (const auto& [renderer, mesh] : unseen) {
    pictures.push_back({static_cast<const Picture&>(renderer->texture), Sampling::tiled});
    pictures.push_back({static_cast<const Picture&>(renderer->lightMap), Sampling::flat});
    for (const Surface& surface : mesh->surfaces) pictures.push_back({surface.material.texture, Sampling::tiled});
  }
  textures_.prepare(std::move(pictures));
  for (const auto& [renderer, mesh] : unseen) {
    meshes_.copyOf(mesh, *mesh);
    for (std::size_t i = 0; i < mesh->surfaces.size(); ++i) {
      Draw draw = dress(*renderer, mesh->surfaces[i].material);
      rehearsals_.push_back({draw, mesh, i});
      // Seen from near, the same surface is drawn without haze.
      draw.features.hazed = false;
      if (!compiledFor(draw.features).hazed) rehearsals_.push_back({draw, mesh, i});
    }
  }
  return true;
}

void WorldPass::rehearseSome(std::chrono::duration<double> budget) {
  if (rehearsals_.empty()) return;
  // A software driver holds every draw's state until it has been drawn, and these are many draws. Waiting for them
  // lets it go; a flush alone left some of it behind at every load, so memory grew with each visit to the house.
  constexpr int rehearsalsAFinish = 4;
  const auto start = std::chrono::steady_clock::now();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (int done = 0; !rehearsals_.empty() && (done == 0 || std::chrono::steady_clock::now() - start < budget);) {
    rehearse(rehearsals_.front());
    rehearsals_.pop_front();
    if (++done % rehearsalsAFinish == 0) glFinish();
  }
  glFinish();
}

/// A driver finishes compiling a shader only when something is drawn with it, so this draws a triangle of no size.
void WorldPass::rehearse(const Rehearsal& rehearsal) {
  forgetBindings();
  const Setting nowhere{.worldToClip = Mat4(0)};
  setState(rehearsal.draw, nowhere);
  setShader(rehearsal.draw, nowhere);
  const GpuSurface& surface = meshes_.copyOf(rehearsal.mesh, *rehearsal.mesh).surfaces[rehearsal.surface];
  surface.triangles->draw(surface.firstIndex, 3);
}

void WorldPass::draw(const Stage& stage, const Camera& camera, const Fog& fog, DrawCounts& counts) {
  forgetBindings();
  const View view = viewOf(camera, fog);
  const Setting setting{view.worldToClip, !camera.drawsToScreen(), hazeRampsOf(camera, fog), fog.color,
                        camera.background};
  const DrawList list(stage, view, meshes_, softDot_);
  counts.rooms += list.roomCount();

  Setting inFrontSetting = setting;
  inFrontSetting.worldToClip = view.inFrontToClip;

  if (list.coversView()) {
    forgetColor();
    clear(GL_DEPTH_BUFFER_BIT);
  } else {
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  Scissor scissor;
  for (const Draw& draw : list.draws()) {
    scissor.cutTo(draw.area);
    // It is nearer than anything in the world, so it never pokes into a wall.
    const bool inFront = draw.order.inFront();
    glDepthRangef(0, inFront ? inFrontDepth : 1);
    const Setting& drawSetting = inFront ? inFrontSetting : setting;
    setState(draw, drawSetting);
    setShader(draw, drawSetting);
    submit(draw, counts);
  }
  glDepthRangef(0, 1);
}

void WorldPass::setState(const Draw& draw, const Setting& setting) {
  const bool solid = draw.features.coverage <= Coverage::cutOut;
  const bool mirrored = glm::determinant(glm::mat3(draw.toWorld)) < 0;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  gl::setEnabled(GL_CULL_FACE, !draw.doubleSided);
  glFrontFace(mirrored == setting.upsideDown ? GL_CW : GL_CCW);
  glDepthMask((solid || draw.depthOnly) && !draw.features.sky);
  gl::setEnabled(GL_BLEND, !solid);
  if (draw.depthOnly)
    glBlendFunc(GL_ZERO, GL_ONE);
  else if (!solid)
    glBlendFuncSeparate(GL_SRC_ALPHA, draw.features.coverage == Coverage::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                        GL_ZERO, GL_ONE);
}

namespace {

/// Whether `value` is new to what `held` holds, which then holds it.
template <class T>
bool changes(std::optional<T>& held, const T& value) {
  if (held == value) return false;
  held = value;
  return true;
}

}  // namespace

void WorldPass::setShader(const Draw& draw, const Setting& setting) {
  const auto bind = [&](int unit, const Picture& picture, Sampling sampling) {
    if (!picture || std::exchange(bound_[unit], picture.get()) == picture.get()) return;
    textures_.bind(unit, picture, sampling);
  };
  bind(WorldShader::pictureUnit, draw.texture, Sampling::tiled);
  bind(WorldShader::lightMapUnit, draw.lightMap, Sampling::flat);

  const ShaderFeatures features = compiledFor(draw.features);
  WorldShader& shader = shaders_.try_emplace(features, features).first->second;
  if (std::exchange(using_, &shader) != &shader) shader.program.use();
  WorldShader::Held& held = shader.held;
  if (changes(held.lit, draw.features.lighting == Lighting::probes)) glUniform1i(shader.lit, *held.lit);
  if (changes(held.solid, draw.features.coverage <= Coverage::cutOut)) glUniform1i(shader.solid, *held.solid);
  if (changes(held.toClip, setting.worldToClip * draw.toWorld))
    glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, glm::value_ptr(*held.toClip));
  if (changes(held.toWorld, draw.toWorld))
    glUniformMatrix4fv(shader.toWorld, 1, GL_FALSE, glm::value_ptr(draw.toWorld));
  if (changes(held.tint, draw.tint)) glUniform4f(shader.tint, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
  if (changes(held.ambientCube, draw.light))
    glUniform3fv(shader.ambientCube, draw.light.size(), glm::value_ptr(draw.light.front()));
  if (changes(held.textureOffset, draw.textureOffset))
    glUniform2fv(shader.textureOffset, 1, glm::value_ptr(draw.textureOffset));
  if (changes(held.lightMapScaleOffset, draw.lightMapScaleOffset))
    glUniform4fv(shader.lightMapScaleOffset, 1, glm::value_ptr(draw.lightMapScaleOffset));
  if (changes(held.hazeRamps, setting.hazeRamps)) glUniform4fv(shader.hazeRamps, 1, glm::value_ptr(setting.hazeRamps));
  if (changes(held.fogColor, setting.fogColor))
    glUniform3f(shader.fogColor, setting.fogColor.r, setting.fogColor.g, setting.fogColor.b);
  if (changes(held.background, setting.background))
    glUniform3f(shader.background, setting.background.r, setting.background.g, setting.background.b);
}

void WorldPass::submit(const Draw& draw, DrawCounts& counts) {
  gl::Triangles& triangles = draw.triangles ? *draw.triangles : quads_;
  const auto drawRange = [&](IndexRange range) {
    triangles.draw(range.first, range.count);
    ++counts.drawCalls;
    counts.triangles += range.count / 3;
  };

  if (!draw.vertices.empty()) triangles.setVertices(std::as_bytes(draw.vertices), GL_STREAM_DRAW);
  for (const IndexRange range : draw.ranges) drawRange(range);
  if (draw.triangles) return;
  const std::vector<GLuint> indices = quadIndices(draw.vertices.size());
  quads_.setIndices(indices, GL_STREAM_DRAW);
  drawRange({0, int(indices.size())});
}

}  // namespace vetla
