#pragma once

#include "platform/assets/model.h"
#include "platform/assets/texture.h"

namespace vetla {

/// Two units a side, around the origin, facing -z.
inline MeshData squareData(Material material = {}) {
  Surface surface{.indices = {0, 1, 2, 0, 2, 3}, .material = std::move(material)};
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    surface.add({.position = {2 * uv.x - 1, 1 - 2 * uv.y, 0}, .normal = {0, 0, -1}, .uv = uv, .lightMapUv = uv});
  return {.name = "square", .surfaces = {surface}, .min = {-1, -1, 0}, .max = {1, 1, 0}};
}

inline Mesh square(Material material = {}) { return std::make_shared<const MeshData>(squareData(std::move(material))); }

/// A picture of these colours, row by row from the top.
inline Picture pictureOf(int width, const std::vector<Color>& colors) {
  Pixels pixels{width, int(colors.size()) / width};
  for (const Color& color : colors)
    for (const float channel : {color.r, color.g, color.b, color.a}) pixels.rgba.push_back(std::lround(channel * 255));
  return std::make_shared<Texture>("test", std::move(pixels));
}

}  // namespace vetla
