#pragma once

#include <span>
#include <vector>

#include "platform/assets/model.h"
#include "platform/render/bounds.h"
#include "platform/render/gl.h"

namespace vetla {

struct GpuVertex {
  static constexpr std::array<gl::Attribute, 4> attributes{{{3}, {3}, {4}, {4, GL_UNSIGNED_BYTE, true}}};

  Vec3 position, normal;
  Vec2 uv, lightMapUv;
  ColorBytes color{255};
};
static_assert(sizeof(GpuVertex) == 44, "the attributes describe every byte of a vertex");

struct IndexRange {
  int first = 0, count = 0;
};

/// A surface as the graphics card holds it, cut into patches of neighbouring triangles that can be skipped one by one.
struct GpuSurface {
  struct Patch {
    IndexRange indices;
    Bounds bounds;
  };

  explicit GpuSurface(const Surface& surface);

  /// The patches inside the frustum, joined where they follow each other.
  std::vector<IndexRange> rangesInside(const Frustum& frustum) const;

  gl::Triangles triangles{GpuVertex::attributes};
  std::vector<Patch> patches;
  float meanTriangleArea = 0;
};

struct GpuMesh {
  explicit GpuMesh(const MeshData& mesh);

  /// Where the mesh lies when its bones have these matrices.
  Bounds posedBounds(std::span<const Mat4> bones) const;

  std::vector<GpuSurface> surfaces;
  std::vector<Bounds> boneBounds;  ///< Around the vertices that each bone moves, before it moves them.
};

/// Moves the vertices by their bones. For figures as light as ours, this is faster than a shader on a weak device.
std::vector<GpuVertex> skin(const Surface& surface, std::span<const Mat4> bones);

}  // namespace vetla
