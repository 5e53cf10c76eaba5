#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/model.h"
#include "platform/render/bounds.h"
#include "platform/render/gl.h"

namespace vetla {

/// A direction as 10 bits for each axis, as the graphics card reads one: 1/511 is far finer than its light shows.
struct PackedNormal {
  PackedNormal() = default;
  PackedNormal(Vec3 normal);  // NOLINT(google-explicit-constructor): stored as it is given.

  std::uint32_t bits = 0;
};

/// Coordinates from 0 to 1 as 16 bits each, a 65,535th of a light map's patch: far finer than a texel.
struct PackedCoordinates {
  PackedCoordinates() = default;
  PackedCoordinates(Vec2 coordinates);  // NOLINT(google-explicit-constructor): stored as it is given.

  std::uint32_t bits = 0;
};

/// A picture's coordinates keep their floats, since they repeat across a surface and are magnified many times.
struct GpuVertex {
  static constexpr std::array<gl::Attribute, 5> attributes{
      {{3}, {4, GL_INT_2_10_10_10_REV, true}, {2}, {2, GL_UNSIGNED_SHORT, true}, {4, GL_UNSIGNED_BYTE, true}}};

  Vec3 position{0};
  PackedNormal normal;
  Vec2 uv{0};
  PackedCoordinates lightMapUv;
  ColorBytes color{255};
};
static_assert(sizeof(GpuVertex) == 32, "the attributes describe every byte of a vertex");

struct IndexRange {
  int first = 0, count = 0;
};

/// The vertices and triangles of the surfaces of one mesh, gathered to be sent to the graphics card together: the
/// driver keeps a couple of kilobytes for each vertex layout and buffer, however small, and a house has a thousand
/// surfaces.
struct SharedTriangles {
  std::shared_ptr<gl::Triangles> triangles = std::make_shared<gl::Triangles>(GpuVertex::attributes);
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// A surface as the graphics card holds it, cut into patches of neighbouring triangles that can be skipped one by one.
struct GpuSurface {
  /// A cone around the normals of a part's triangles, and the most that the middle of their bounds stands in front of
  /// any of their planes; none for a part whose normals no cone narrower than a half sphere holds.
  struct Facing {
    /// Whether every triangle turns its back on `eye`, so that the driver would cull them all.
    bool awayFrom(Vec3 eye, Vec3 middle) const;

    Vec3 axis{0};
    float cosine = -1, sine = 0;  ///< Of the widest angle between the axis and a normal.
    float reach = 0;
  };

  struct Patch {
    IndexRange indices;
    Bounds bounds;
    int firstPart = 0, lastPart = 0;  ///< Of a one-sided surface that stands still, its parts, else none.
  };

  /// With `shared`, its vertices and triangles are added to those, to be sent with them; else it sends its own.
  explicit GpuSurface(const Surface& surface, SharedTriangles* shared = nullptr);

  /// The patches inside the frustum, joined where they follow each other. Seen from `eye`, in the mesh's own space,
  /// a one-sided surface leaves out too the parts of its patches of which every triangle turns its back on it. With
  /// `sent`, the bounds of each patch or part that is sent for itself go there too: what lies between two of them in
  /// a range is either out of the frustum or turned away.
  std::vector<IndexRange> rangesInside(const Frustum& frustum, std::optional<Vec3> eye = {},
                                       std::vector<Bounds>* sent = nullptr) const;

  std::shared_ptr<gl::Triangles> triangles;
  int firstIndex = 0;  ///< Of its triangles among those it shares.
  std::vector<Patch> patches;
  float meanTriangleArea = 0;
  /// A flat convex piece of it, wound counter-clockwise seen from the side that is drawn.
  struct Face {
    std::array<Vec3, 4> corners;
    int count = 3;
  };
  /// Its triangles of at least `largeFaceArea`, in the mesh's own space, each joined with the next where the two make
  /// one flat convex quad: those of a room's walls and floors, which may hide a figure.
  std::vector<Face> largeFaces;
  static constexpr float largeFaceArea = 0.5f;

 private:
  /// A run of triangles within a patch that face the same way.
  struct Part {
    IndexRange indices;
    Bounds bounds;
    Facing facing;
  };
  std::vector<Part> parts_;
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
