/*
 * Bakes the meshes of several renderers into one, in world space, joining surfaces that share a
 * material. Each surface is appended to the one in the result that has its material, which is
 * added if there is none yet. The bounds come last, from the moved positions.
 */
#include "platform/render/mesh_merging.h"

#include <algorithm>
#include <stdexcept>

#include "platform/assets/model.h"
#include "platform/render/bounds.h"
#include "platform/render/renderer.h"

namespace vetla {
namespace {

// The reference holds only until another surface is added, which may move them all.
Surface& surfaceFor(const Material& material, MeshData& mesh) {
  const auto found = std::ranges::find(mesh.surfaces, material, &Surface::material);
  return found != mesh.surfaces.end() ? *found : mesh.surfaces.emplace_back(Surface{.material = material});
}

void append(const Surface& part, const Mat4& toWorld, Surface& whole) {
  if (part.looks.size() != part.vertexCount()) throw std::logic_error("a mesh is merged after it was drawn");
  const auto firstVertex = std::uint32_t(whole.vertexCount());
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  for (std::size_t i = 0; i < part.vertexCount(); ++i) {
    Vertex vertex = part.vertex(i);
    vertex.position = toWorld * Vec4(vertex.position, 1);
    vertex.normal = normalizedOrZero(normalToWorld * vertex.normal);
    whole.add(vertex);
  }
  // With 100 vertices already there, the part's 0, 1, 2 become 100, 101, 102.
  for (const std::uint32_t index : part.indices) whole.indices.push_back(firstVertex + index);
  // Mirroring flips the winding; reversing 0 1 2 3 4 5 to 5 4 3 2 1 0 flips each triangle back.
  const bool mirrored = glm::determinant(normalToWorld) < 0;
  if (mirrored) std::reverse(whole.indices.end() - std::ssize(part.indices), whole.indices.end());
}

}  // namespace

Mesh mergeMeshes(const std::vector<Renderer*>& renderers) {
  MeshData merged{.name = "merged"};
  for (const Renderer* renderer : renderers) {
    if (!renderer->mesh) continue;
    for (const Surface& part : renderer->mesh->surfaces)
      append(part, renderer->object().matrix(), surfaceFor(part.material, merged));
  }
  Bounds bounds;
  for (const Surface& surface : merged.surfaces)
    for (const Vec3 position : surface.positions) bounds.include(position);
  // Without vertices, the corners keep their defaults.
  if (!bounds.empty()) std::tie(merged.min, merged.max) = std::tie(bounds.min, bounds.max);
  return std::make_shared<const MeshData>(std::move(merged));
}

}  // namespace vetla
