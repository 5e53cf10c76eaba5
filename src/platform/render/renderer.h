#pragma once

#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

enum class Shader {
  material,     ///< As the mesh's materials say.
  transparent,  ///< Lit, and blended by its alpha.
  unlit,
  additive,
};
constexpr auto namesOf(Shader) { return "material, transparent, unlit, additive"; }

/// Draws a mesh at its object: by its light map if it has one, else in the light of where it stands.
class Renderer : public Component {
 public:
  Optional<Mesh> mesh;
  std::vector<Ref<Object>> bones;
  Color color;                ///< Multiplies the materials' own. An alpha below 1 lets what is behind show through.
  Optional<Picture> texture;  ///< Replaces the materials' own.
  Vec2 textureOffset{0};      ///< As it grows, the texture slides left and down.
  Optional<Picture> lightMap;
  Vec4 lightMapScaleOffset{1, 1, 0, 0};
  Shader shader = Shader::material;
  int renderQueue = 2000;  ///< Lower is drawn first.
  bool sky = false;        ///< Behind everything else, whatever the fog and the far plane.
  float shadowRadius = 0;  ///< Of a soft round shadow under its lowest point.
  /// A lighter mesh with the same bones, drawn in place of `mesh` from `farDistance` on. Without one, nothing is.
  Optional<Mesh> farMesh;
  float farDistance = INFINITY;

  SCENE_FIELDS(mesh, bones, color, texture, textureOffset, lightMap, lightMapScaleOffset, shader, renderQueue, sky,
               shadowRadius, farMesh, farDistance)

  /// The mesh to draw at this distance from the eye, if any.
  const Mesh& meshAt(float distance) const { return distance < farDistance ? mesh : farMesh; }

 private:
  void validate() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vetla
