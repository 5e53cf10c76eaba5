#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>
#include <stdexcept>

namespace vetla {

PackedNormal::PackedNormal(Vec3 normal) : bits(glm::packSnorm3x10_1x2(Vec4(normalizedOrZero(normal), 0))) {}

PackedCoordinates::PackedCoordinates(Vec2 coordinates) : bits(glm::packUnorm2x16(coordinates)) {}

namespace {

GpuVertex toGpu(Vec3 position, const VertexLooks& looks) {
  return {position, looks.normal, looks.uv, looks.lightMapUv, looks.color};
}

}  // namespace

GpuSurface::GpuSurface(const Surface& surface) {
  constexpr int indicesPerPatch = 3 * 64;
  if (surface.looks.size() != surface.vertexCount())
    throw std::logic_error("a mesh is copied to the graphics card again after it let go of its looks");
  std::vector<GpuVertex> vertices(surface.vertexCount());
  std::ranges::transform(surface.positions, surface.looks, vertices.begin(), toGpu);
  triangles.setVertices(std::as_bytes(std::span(vertices)), GL_STATIC_DRAW);
  triangles.setIndices(surface.indices, GL_STATIC_DRAW);

  const int indexCount = surface.indices.size();
  const auto corner = [&](int index) { return vertices[surface.indices[index]].position; };
  for (int i = 0; i < indexCount; i += 3) {
    if (i % indicesPerPatch == 0) patches.push_back({{i, std::min(indicesPerPatch, indexCount - i)}});
    for (const int index : {i, i + 1, i + 2}) patches.back().bounds.include(corner(index));
    meanTriangleArea += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
  }
  meanTriangleArea /= float(std::max(indexCount / 3, 1));
}

std::vector<IndexRange> GpuSurface::rangesInside(const Frustum& frustum) const {
  std::vector<IndexRange> ranges;
  for (const Patch& patch : patches) {
    if (!frustum.touches(patch.bounds)) continue;
    if (!ranges.empty() && ranges.back().first + ranges.back().count == patch.indices.first)
      ranges.back().count += patch.indices.count;
    else
      ranges.push_back(patch.indices);
  }
  return ranges;
}

GpuMesh::GpuMesh(const MeshData& mesh) : boneBounds(mesh.inverseBindPoses.size()) {
  for (const Surface& surface : mesh.surfaces) {
    surfaces.emplace_back(surface);
    // A skin is moved by its bones here, each frame; the rest is drawn from the card's copy alone.
    if (boneBounds.empty()) {
      std::vector<VertexLooks>().swap(surface.looks);
      continue;
    }
    for (std::size_t v = 0; v < surface.bindings.size(); ++v)
      for (int i = 0; i < 4; ++i)
        if (surface.bindings[v].weights[i] > 0) boneBounds[surface.bindings[v].bones[i]].include(surface.positions[v]);
  }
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
    GpuVertex& moved = posed.emplace_back(toGpu(surface.positions[v], surface.looks[v]));
    moved.position = blend * Vec4(surface.positions[v], 1);
    moved.normal = Vec3(blend * Vec4(surface.looks[v].normal, 0));
  }
  return posed;
}

}  // namespace vetla
