/*
 * Uploads a painting's vertices and indices once, then draws its batches in order, so that later
 * shapes cover earlier ones. Each batch picks the textured or the plain program by whether it has
 * a picture, and sets its own scissor box. Positions are in pixels from the screen's bottom left,
 * and the vertex shader turns them into clip space.
 */
#include "platform/render/overlay_pass.h"

namespace vetla {
namespace {

// Component counts in the order of `Painting::Vertex`, which the shader's locations follow too;
// all three have to change together.
constexpr std::array<gl::Attribute, 3> attributes{{{2}, {2}, {4}}};

constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

out vec2 coordinates;
out vec4 shade;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  coordinates = uv;
  shade = color;
}
)";

constexpr const char* plainSource = R"(
in vec4 shade;
out vec4 result;

void main() { result = shade; }
)";

constexpr const char* texturedSource = R"(
in vec2 coordinates;
in vec4 shade;
uniform sampler2D picture;
out vec4 result;

void main() { result = shade * texture(picture, coordinates); }
)";

void setClip(const std::optional<Rect>& clip, Rect screen) {
  gl::setEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // A clip is relative to the screen's corner, but glScissor counts from the window's. It also
  // rejects negative sizes, hence the floor of 0.
  const glm::ivec2 corner = glm::round(screen.corner() + clip->corner()),
                   size = glm::max(glm::round(clip->size()), 0.0f);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(GpuTextures& textures)
    : textures_(textures),
      plain_(vertexSource, plainSource),
      textured_(vertexSource, texturedSource),
      triangles_(attributes) {}

void OverlayPass::draw(const Painting& painting, Rect screen) {
  if (painting.batches.empty()) return;
  triangles_.setVertices(std::as_bytes(std::span(painting.vertices)), GL_STREAM_DRAW);
  triangles_.setIndices(painting.indices, GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The target's own alpha stays as it was; only its colour is blended.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

  // Batches store only a count, so their ranges must follow one another in the index buffer.
  int firstIndex = 0;
  for (const Painting::Batch& batch : painting.batches) {
    if (batch.picture) textures_.bind(0, batch.picture, batch.shrunk ? Sampling::shrunk : Sampling::flat);
    const gl::Program& program = batch.picture ? textured_ : plain_;
    program.use();
    glUniform2f(program.uniform("screenSize"), screen.width, screen.height);
    setClip(batch.clip, screen);
    triangles_.draw(firstIndex, batch.indexCount);
    firstIndex += batch.indexCount;
  }
  // A scissor test left on would also cut whatever is drawn next, clears included.
  setClip({}, screen);
}

}  // namespace vetla
