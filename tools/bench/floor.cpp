#include "bench/floor.h"

#include <algorithm>
#include <random>

namespace vetla {
namespace {

constexpr const char* vertexSource = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* fragmentSource = R"(
in vec2 uv;
uniform sampler2D picture, lightMap;
out vec4 result;

void main() { result = texture(picture, uv * 2.0) * texture(lightMap, uv); }
)";

Picture noise() {
  constexpr int side = 512;
  Pixels pixels{side, side, std::vector<std::uint8_t>(side * side * 4)};
  std::ranges::generate(pixels.rgba, std::minstd_rand());
  return std::make_shared<Texture>("noise", std::move(pixels));
}

}  // namespace

Floor::Floor() : program_(vertexSource, fragmentSource), picture_(noise()), lightMap_(noise()) {
  program_.use();
  glUniform1i(program_.uniform("lightMap"), 1);
}

void Floor::draw() {
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  textures_.bind(0, picture_, Sampling::tiled);
  textures_.bind(1, lightMap_, Sampling::flat);
  program_.use();
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace vetla
