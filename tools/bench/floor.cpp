#include "bench/floor.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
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

/// A picture from a file keeps no copy of its pixels once the driver has them, and neither does this: the floor is
/// no part of the game, whose memory the tour measures.
Picture noise(const std::filesystem::path& file) {
  constexpr int side = 512;
  Pixels pixels{side, side, std::vector<std::uint8_t>(side * side * 4)};
  std::ranges::generate(pixels.rgba, std::minstd_rand());
  pixels.writePng(file);
  return std::make_shared<Texture>(file);
}

}  // namespace

Floor::Floor() : program_(vertexSource, fragmentSource) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vetla-floor-{}", getpid());
  std::filesystem::create_directories(folder);
  picture_ = noise(folder / "picture.png");
  lightMap_ = noise(folder / "light_map.png");
  bindPictures();
  std::filesystem::remove_all(folder);
  program_.use();
  glUniform1i(program_.uniform("lightMap"), 1);
}

void Floor::bindPictures() {
  textures_.bind(0, picture_, Sampling::tiled);
  textures_.bind(1, lightMap_, Sampling::flat);
}

void Floor::draw() {
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  bindPictures();
  program_.use();
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace vetla
