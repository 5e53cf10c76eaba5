/*
 * Builds the GLSL programs that draw the world's surfaces. `WorldPass` passes a surface's features
 * through `compiledFor` before it looks up or makes a `WorldShader`, and the definitions made from
 * the result go ahead of both stages, so the two agree on what is compiled in. What the merging of
 * features took away, the uniforms `lit` and `solid` decide at draw time.
 */
#include "platform/render/world_shader.h"

namespace vetla {
namespace {

// The probes' weights are the squares of a unit normal's parts, so they add up to 1: a normal of
// (0.6, -0.8, 0) takes 0.36 of `ambientCube[0]` and 0.64 of `ambientCube[3]`. The sky is set just
// short of the far plane, or it could fail the depth test there.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightMapUv;
layout(location = 4) in vec4 color;

uniform mat4 toClip, toWorld;
uniform vec4 tint, lightMapScaleOffset;
uniform vec2 textureOffset;
uniform vec3 ambientCube[6];
uniform bool lit;

// Taken inside the triangle, or a smoothed edge would read its neighbour's patch of the light map.
centroid out vec4 coordinates;
centroid out vec4 shade;
out float depth;
invariant gl_Position;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  depth = gl_Position.w;
  coordinates = vec4(uv + textureOffset * vec2(1.0, -1.0), lightMapUv * lightMapScaleOffset.xy + lightMapScaleOffset.zw);
  shade = color * tint;
#ifdef PROBES
  if (lit) {
    vec3 facing = normalize(mat3(toWorld) * normal);
    vec3 along = max(facing, 0.0) * facing, against = min(facing, 0.0) * facing;
    shade.rgb *= along.x * ambientCube[0] + against.x * ambientCube[1] + along.y * ambientCube[2] +
                 against.y * ambientCube[3] + along.z * ambientCube[4] + against.z * ambientCube[5];
  }
#endif
#ifdef SKY
  gl_Position.z = gl_Position.w * 0.999999;
#endif
}
)";

// Haze is slope times depth plus offset: a ramp from 10 to 20 has 0.1 and -1, so depth 15 gives
// 0.5. Additive surfaces fade by alpha, since mixing in the fog's colour would add it to the
// picture.
constexpr const char* fragmentSource = R"(
centroid in vec4 coordinates;
centroid in vec4 shade;
in float depth;

uniform sampler2D picture, lightMap;
uniform vec4 hazeRamps;
uniform vec3 fogColor, background;
uniform bool solid;

out vec4 result;

void main() {
  result = shade;
#ifdef TEXTURED
  result *= texture(picture, coordinates.xy);
#endif
#ifdef CUT_OUT
  if (result.a < 0.5) discard;
#endif
#ifdef LIGHT_MAP
  result.rgb *= texture(lightMap, coordinates.zw).rgb;
#endif
#ifdef HAZE
  vec2 haze = clamp(depth * hazeRamps.xy + hazeRamps.zw, 0.0, 1.0);
#ifdef ADDITIVE
  result.a *= (1.0 - haze.x) * (1.0 - haze.y);
#else
  result.rgb = mix(mix(result.rgb, fogColor, haze.x), background, haze.y);
#endif
#endif
  if (solid) result.a = 1.0;
}
)";

std::string definitionsFor(ShaderFeatures features) {
  std::string lines;
  if (features.lighting == Lighting::lightMap) lines += "#define LIGHT_MAP\n";
  if (features.lighting != Lighting::lightMap) lines += "#define PROBES\n";
  if (features.coverage == Coverage::cutOut) lines += "#define CUT_OUT\n";
  if (features.coverage == Coverage::additive) lines += "#define ADDITIVE\n";
  if (features.textured) lines += "#define TEXTURED\n";
  if (features.sky) lines += "#define SKY\n";
  // The sky gets no haze even though `compiledFor` sets `hazed` for it; there the flag only keeps
  // two equal programs from being compiled.
  if (features.hazed && !features.sky) lines += "#define HAZE\n";
  return lines;
}

}  // namespace

ShaderFeatures compiledFor(ShaderFeatures features) {
  if (features.lighting == Lighting::none) features.lighting = Lighting::probes;
  if (features.coverage == Coverage::blended) features.coverage = Coverage::opaque;
  // Tested after the merging above, so an unlit surface counts as probe-lit and gains haze, while
  // a light-mapped blended one counts as opaque and may go without.
  if (features.lighting != Lighting::lightMap || features.coverage != Coverage::opaque || features.sky)
    features.hazed = true;
  return features;
}

WorldShader::WorldShader(ShaderFeatures features)
    : program(definitionsFor(features) + vertexSource, definitionsFor(features) + fragmentSource) {
  // `glUniform1i` writes to the program in use, so this comes first. The units stay fixed
  // afterwards, which is why `Held` has no entry for them.
  program.use();
  glUniform1i(program.uniform("picture"), pictureUnit);
  glUniform1i(program.uniform("lightMap"), lightMapUnit);
}

}  // namespace vetla
