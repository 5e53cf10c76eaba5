#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace vetla {

PackedNormal::PackedNormal(Vec3 normal) : bits(glm::packSnorm3x10_1x2(Vec4(normalizedOrZero(normal), 0))) {}

PackedCoordinates::PackedCoordinates(Vec2 coordinates) : bits(glm::packUnorm2x16(coordinates)) {}

namespace {

GpuVertex toGpu(Vec3 position, const VertexLooks& looks) {
  return {position, looks.normal, looks.uv, looks.lightMapUv, looks.color};
}

}  // namespace

namespace {

/// The quad that two triangles make, if they share an edge, lie in one plane and are convex together.
std::optional<GpuSurface::Face> quadOf(const std::array<Vec3, 3>& one, const std::array<Vec3, 3>& other) {
  constexpr float flatness = 1e-4f;
  const Vec3 normal = glm::cross(one[1] - one[0], one[2] - one[0]);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The other goes along the same edge the other way, and then to its own corner.
      if (other[j] != one[(i + 1) % 3] || other[(j + 1) % 3] != one[i]) continue;
      const Vec3 beyond = other[(j + 2) % 3];
      if (std::abs(glm::dot(normal, beyond - one[i])) > flatness * glm::length(normal)) return {};
      const GpuSurface::Face quad{{one[i], beyond, one[(i + 1) % 3], one[(i + 2) % 3]}, 4};
      for (int k = 0; k < 4; ++k) {
        const Vec3 &from = quad.corners[k], &to = quad.corners[(k + 1) % 4], &next = quad.corners[(k + 2) % 4];
        if (glm::dot(glm::cross(to - from, next - to), normal) <= 0) return {};
      }
      return quad;
    }
  return {};
}

std::vector<GpuSurface::Face> largeFacesOf(const Surface& surface) {
  const int triangleCount = int(surface.indices.size()) / 3;
  const auto triangle = [&](int t) {
    const auto at = [&](int i) { return surface.positions[surface.indices[3 * t + i]]; };
    return std::array<Vec3, 3>{at(0), at(1), at(2)};
  };
  const auto area = [](const std::array<Vec3, 3>& corners) {
    return glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2;
  };
  std::vector<GpuSurface::Face> faces;
  for (int t = 0; t < triangleCount; ++t) {
    const std::array<Vec3, 3> one = triangle(t);
    if (t + 1 < triangleCount)
      if (const std::optional<GpuSurface::Face> quad = quadOf(one, triangle(t + 1))) {
        if (area(one) + area(triangle(t + 1)) >= GpuSurface::largeFaceArea) faces.push_back(*quad);
        ++t;
        continue;
      }
    if (area(one) >= GpuSurface::largeFaceArea) faces.push_back({{one[0], one[1], one[2], one[2]}, 3});
  }
  return faces;
}

}  // namespace

GpuSurface::GpuSurface(const Surface& surface, SharedTriangles* shared) {
  constexpr int trianglesPerPatch = 64;
  if (surface.looks.size() != surface.vertexCount())
    throw std::logic_error("a mesh is copied to the graphics card again after it let go of its looks");
  std::vector<GpuVertex> vertices(surface.vertexCount());
  std::ranges::transform(surface.positions, surface.looks, vertices.begin(), toGpu);

  const bool oneSided = !surface.material.doubleSided && surface.bindings.empty();
  const int triangleCount = int(surface.indices.size()) / 3;
  const auto corner = [&](int triangle, int i) { return vertices[surface.indices[3 * triangle + i]].position; };
  // Wound counter-clockwise, seen from the side that is drawn.
  const auto across = [&](int triangle) {
    return glm::cross(corner(triangle, 1) - corner(triangle, 0), corner(triangle, 2) - corner(triangle, 0));
  };

  // Each patch of a one-sided surface is cut again by the way its triangles face, so that a part of it can be seen from
  // behind as a whole, and again where two that follow each other lie apart across that way, so that the walls on
  // either side of a building are each tested by bounds of their own. No part reaches further than its patch. Their
  // order within an opaque surface changes nothing that is seen but where two meet at the same depth, so it is kept
  // among those that face one way.
  constexpr float apart = 0.25f;
  std::vector<int> order(triangleCount), facing(triangleCount, 0);
  std::vector<float> offset(triangleCount, 0);
  std::iota(order.begin(), order.end(), 0);
  if (oneSided && surface.material.alpha == Material::Alpha::opaque) {
    for (int t = 0; t < triangleCount; ++t) {
      const Vec3 normal = across(t), size = glm::abs(normal);
      const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
      facing[t] = 2 * axis + (normal[axis] < 0);
      offset[t] = (corner(t, 0)[axis] + corner(t, 1)[axis] + corner(t, 2)[axis]) / 3;
    }
    for (int start = 0; start < triangleCount; start += trianglesPerPatch) {
      const auto first = order.begin() + start;
      std::stable_sort(first, first + std::min(trianglesPerPatch, triangleCount - start),
                       [&](int a, int b) { return facing[a] < facing[b]; });
    }
  }
  const auto startsPart = [&](int n) {
    const int t = order[n], before = order[n - 1];
    return facing[t] != facing[before] || std::abs(offset[t] - offset[before]) > apart;
  };
  std::vector<std::uint32_t> indices;
  indices.reserve(surface.indices.size());
  for (const int t : order)
    for (int i = 0; i < 3; ++i) indices.push_back(surface.indices[3 * t + i]);

  for (int n = 0; n < triangleCount; ++n) {
    const int t = order[n];
    if (n % trianglesPerPatch == 0) patches.push_back({{3 * n, 0}, {}, int(parts_.size()), int(parts_.size())});
    Patch& patch = patches.back();
    patch.indices.count += 3;
    for (int i = 0; i < 3; ++i) patch.bounds.include(corner(t, i));
    meanTriangleArea += glm::length(across(t)) / 2;
    if (oneSided && (n == patch.indices.first / 3 || startsPart(n))) {
      parts_.push_back({{3 * n, 0}});
      ++patch.lastPart;
    }
    if (!oneSided) continue;
    parts_.back().indices.count += 3;
    for (int i = 0; i < 3; ++i) parts_.back().bounds.include(corner(t, i));
  }
  meanTriangleArea /= float(std::max(triangleCount, 1));
  if (surface.bindings.empty()) largeFaces = largeFacesOf(surface);

  // Each part keeps the narrowest cone around the normals of its triangles, the mean or the axis they lean to, and how
  // far its middle stands in front of their planes: no triangle's plane need be kept to tell that all turn away.
  for (Part& part : parts_) {
    const int first = part.indices.first / 3, last = first + part.indices.count / 3;
    std::vector<Vec3> normals;
    Vec3 sum(0);
    for (int n = first; n < last; ++n)
      if (const Vec3 normal = normalizedOrZero(across(order[n])); normal != Vec3(0)) {
        normals.push_back(normal);
        sum += normal;
      }
    Vec3 leaning(0);
    leaning[facing[order[first]] / 2] = facing[order[first]] % 2 ? -1 : 1;
    const auto narrowest = [&](Vec3 axis) {
      float cosine = 1;
      for (const Vec3& normal : normals) cosine = std::min(cosine, glm::dot(axis, normal));
      return cosine;
    };
    Facing& cone = part.facing;
    for (const Vec3 axis : {normalizedOrZero(sum), leaning})
      if (const float cosine = narrowest(axis); axis != Vec3(0) && cosine > cone.cosine)
        cone = {axis, cosine, std::sqrt(std::max(0.0f, 1 - cosine * cosine))};
    if (normals.empty() || cone.cosine <= 0) {
      cone = {};
      continue;
    }
    const Vec3 middle = part.bounds.center();
    cone.reach = -INFINITY;
    for (int n = first; n < last; ++n)
      if (const Vec3 normal = normalizedOrZero(across(order[n])); normal != Vec3(0))
        cone.reach = std::max(cone.reach, glm::dot(normal, middle - corner(order[n], 0)));
  }

  if (!shared) {
    triangles = std::make_shared<gl::Triangles>(GpuVertex::attributes);
    triangles->setVertices(std::as_bytes(std::span(vertices)), GL_STATIC_DRAW);
    triangles->setIndices(indices, GL_STATIC_DRAW);
    return;
  }
  triangles = shared->triangles;
  firstIndex = int(shared->indices.size());
  const auto firstVertex = std::uint32_t(shared->vertices.size());
  shared->vertices.insert(shared->vertices.end(), vertices.begin(), vertices.end());
  for (const std::uint32_t index : indices) shared->indices.push_back(firstVertex + index);
  for (Patch& patch : patches) patch.indices.first += firstIndex;
  for (Part& part : parts_) part.indices.first += firstIndex;
}

bool GpuSurface::Facing::awayFrom(Vec3 eye, Vec3 middle) const {
  // What the eye sees edge on, or nearly, is still sent: the driver decides it.
  constexpr float edgeOn = 1e-4f;
  if (cosine <= 0) return false;
  // The most that any normal in the cone leans toward the eye, times its distance.
  const Vec3 toEye = eye - middle;
  const float along = glm::dot(axis, toEye), distance = glm::length(toEye);
  const float nearest = along >= distance * cosine
                            ? distance
                            : along * cosine + std::sqrt(std::max(0.0f, distance * distance - along * along)) * sine;
  return nearest + reach < -edgeOn;
}

std::vector<IndexRange> GpuSurface::rangesInside(const Frustum& frustum, std::optional<Vec3> eye,
                                                 std::vector<Bounds>* sent) const {
  std::vector<IndexRange> ranges;
  const auto send = [&](IndexRange indices, const Bounds& bounds) {
    if (sent) sent->push_back(bounds);
    // A few triangles that turn their backs cost the driver less than a draw more, so they are sent between two parts.
    constexpr int fewestSkipped = 3 * 24;
    if (!ranges.empty() && indices.first - (ranges.back().first + ranges.back().count) <= fewestSkipped)
      ranges.back().count = indices.first + indices.count - ranges.back().first;
    else
      ranges.push_back(indices);
  };
  for (const Patch& patch : patches) {
    if (!frustum.touches(patch.bounds)) continue;
    if (!eye || patch.firstPart == patch.lastPart) {
      send(patch.indices, patch.bounds);
      continue;
    }
    // Within a patch in view, each part is tested by its own bounds too.
    for (int i = patch.firstPart; i < patch.lastPart; ++i)
      if (const Part& part = parts_[i];
          frustum.touches(part.bounds) && !part.facing.awayFrom(*eye, part.bounds.center()))
        send(part.indices, part.bounds);
  }
  return ranges;
}

GpuMesh::GpuMesh(const MeshData& mesh) : boneBounds(mesh.inverseBindPoses.size()) {
  // The surfaces of a mesh that stands still share one layout, while their indices fit in sixteen bits; a skin's are
  // sent afresh surface by surface.
  constexpr std::size_t sixteenBits = std::size_t(1) << 16;
  std::size_t vertexCount = 0;
  for (const Surface& surface : mesh.surfaces) vertexCount += surface.vertexCount();
  std::optional<SharedTriangles> shared;
  if (boneBounds.empty() && mesh.surfaces.size() > 1 && vertexCount <= sixteenBits) shared.emplace();
  for (const Surface& surface : mesh.surfaces) {
    surfaces.emplace_back(surface, shared ? &*shared : nullptr);
    // A skin is moved by its bones here, each frame; the rest is drawn from the card's copy alone.
    if (boneBounds.empty()) {
      std::vector<VertexLooks>().swap(surface.looks);
      continue;
    }
    for (std::size_t v = 0; v < surface.bindings.size(); ++v)
      for (int i = 0; i < 4; ++i)
        if (surface.bindings[v].weights[i] > 0) boneBounds[surface.bindings[v].bones[i]].include(surface.positions[v]);
  }
  if (!shared) return;
  shared->triangles->setVertices(std::as_bytes(std::span(shared->vertices)), GL_STATIC_DRAW);
  shared->triangles->setIndices(shared->indices, GL_STATIC_DRAW);
}

Bounds GpuMesh::posedBounds(std::span<const Mat4> bones) const {
  Bounds posed;
  for (std::size_t bone = 0; bone < bones.size(); ++bone)
    if (!boneBounds[bone].empty()) posed.include(boneBounds[bone].transformed(bones[bone]));
  return posed;
}

std::vector<GpuVertex> skin(const Surface& surface, std::span<const Mat4> bones) {
  std::vector<GpuVertex> posed;
  posed.reserve(surface.vertexCount());
  for (std::size_t v = 0; v < surface.vertexCount(); ++v) {
    const Binding binding = v < surface.bindings.size() ? surface.bindings[v] : Binding{};
    Mat4 blend = bones[binding.bones[0]] * binding.weights[0];
    for (int i = 1; i < 4; ++i)
      if (binding.weights[i] > 0) blend += bones[binding.bones[i]] * binding.weights[i];
    // The normal is packed once, as it is moved.
    const VertexLooks& looks = surface.looks[v];
    posed.push_back({.position = blend * Vec4(surface.positions[v], 1),
                     .normal = Vec3(blend * Vec4(looks.normal, 0)),
                     .uv = looks.uv,
                     .lightMapUv = looks.lightMapUv,
                     .color = looks.color});
  }
  return posed;
}

}  // namespace vetla
