#pragma once

#include <array>
#include <compare>
#include <optional>

#include "platform/render/gl.h"
#include "platform/scene/math.h"

namespace vetla {

enum class Lighting { none, lightMap, probes };
enum class Coverage { opaque, cutOut, blended, additive };

/// What a surface needs of its shader. Each combination is compiled by itself, so none pays for another's features,
/// but for the light of the probes and the cover that is blended: see `compiledFor`.
struct ShaderFeatures {
  Lighting lighting = Lighting::none;
  Coverage coverage = Coverage::opaque;
  bool textured = false;
  bool sky = false;
  /// Whether any of it may lie as far off as the fog or the fade to the background begin. Without, each of its pixels
  /// is spared working out the two, which would leave its colour as it is.
  bool hazed = true;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 mistakes the comparison with 0 that this writes.
  auto operator<=>(const ShaderFeatures&) const = default;
};

/// The features of the shader that draws a surface with these. What is unlit shares the shader of what the probes
/// light, and a uniform leaves their light out: it is worked out at the corners alone, and the two would otherwise
/// compile the same fragment shader twice, which the driver keeps again for every state it is drawn in. What is
/// blended shares the shader of what is opaque, and a uniform keeps the opaque one's cover whole: the two differ in
/// that alone, and a program costs the driver about a megabyte however few draws use it. Only the light-mapped
/// surfaces that are solid, which are most of what a frame paints, have a shader without haze.
ShaderFeatures compiledFor(ShaderFeatures features);

/// Texture x colour x light, faded by distance, all in gamma space.
struct WorldShader {
  static constexpr int pictureUnit = 0, lightMapUnit = 1;

  explicit WorldShader(ShaderFeatures features);

  gl::Program program;
  GLint toClip = program.uniform("toClip");
  GLint toWorld = program.uniform("toWorld");
  GLint tint = program.uniform("tint");
  GLint ambientCube = program.uniform("ambientCube");
  GLint lit = program.uniform("lit");
  GLint textureOffset = program.uniform("textureOffset");
  GLint lightMapScaleOffset = program.uniform("lightMapScaleOffset");
  GLint hazeRamps = program.uniform("hazeRamps");
  GLint fogColor = program.uniform("fogColor");
  GLint background = program.uniform("background");
  GLint solid = program.uniform("solid");

  /// What its uniforms hold, so that a draw sets only those that change: a driver may take each call as a change.
  struct Held {
    std::optional<bool> lit, solid;
    std::optional<Mat4> toClip, toWorld;
    std::optional<Color> tint, fogColor, background;
    std::optional<std::array<Vec3, 6>> ambientCube;
    std::optional<Vec2> textureOffset;
    std::optional<Vec4> lightMapScaleOffset, hazeRamps;
  };
  Held held;
};

}  // namespace vetla
