#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/math.h"
#include "platform/scene/value.h"

namespace vetla {

class Assets;

/// A colour in steps of 1/255, as a picture holds it.
using ColorBytes = glm::vec<4, std::uint8_t>;
/// To the nearest step.
ColorBytes packed(Color color);

/// How a vertex is drawn, besides where it lies.
struct VertexLooks {
  Vec3 normal{0, 1, 0};
  Vec2 uv{0}, lightMapUv{0};
  ColorBytes color{255};
};

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0}, lightMapUv{0};
  ColorBytes color{255};
};

/// How a vertex of a skinned mesh follows its bones.
struct Binding {
  glm::vec<4, std::uint8_t> bones{0};
  Vec4 weights{0};
};

struct Material {
  enum class Alpha { opaque, cutOut, blended };

  Picture texture;  ///< May be absent.
  Color color;
  Alpha alpha = Alpha::opaque;
  bool unlit = false;
  bool doubleSided = false;

  bool operator==(const Material&) const = default;
};

/// The triangles of a mesh that share a material.
struct Surface {
  std::vector<Vec3> positions;  ///< Of each vertex: all that physics and navigation ask of a mesh.
  /// Of each vertex, until the graphics card holds them. Its copy of a mesh that is not skinned takes them over, and
  /// the mesh lets go of its own: so a mesh is merged with others before it is first drawn.
  mutable std::vector<VertexLooks> looks;
  std::vector<std::uint32_t> indices;
  Material material;
  std::vector<Binding> bindings;  ///< One for each vertex if the mesh is skinned; else none, which keeps it small.

  std::size_t vertexCount() const { return positions.size(); }
  void add(const Vertex& vertex) {
    positions.push_back(vertex.position);
    looks.push_back({vertex.normal, vertex.uv, vertex.lightMapUv, vertex.color});
  }
  /// Only while it has its looks.
  Vertex vertex(std::size_t index) const {
    const VertexLooks& look = looks[index];
    return {positions[index], look.normal, look.uv, look.lightMapUv, look.color};
  }
};

struct MeshData {
  std::string name;
  std::vector<Surface> surfaces;
  std::vector<Mat4> inverseBindPoses;  ///< One for each bone; empty unless skinned.
  Vec3 min{0}, max{0};
};

/// A glTF file, converted to the game's space.
struct Model {
  struct Node {
    std::string name;
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    Mesh mesh;               ///< May be absent.
    std::vector<int> bones;  ///< The nodes that move a skinned mesh.
    std::vector<int> children;
    Value extras;  ///< More about the node's object, as a scene would say it; or none.
  };

  /// Keys for one property of one node, blended linearly.
  struct Track {
    enum class Property { position, rotation, scale };

    std::string node;
    Property property = Property::position;
    std::vector<float> times;
    std::vector<Vec4> values;  ///< A rotation is (x, y, z, w).
  };

  struct Clip {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
  };

  std::vector<Node> nodes;
  std::vector<int> roots;
  std::vector<Clip> clips;

  /// A ContentError, naming the file, if it is broken.
  static Model read(const std::filesystem::path& file, Assets& assets);
};

/// Tells its pictures where a scene names it.
void noteUse(const MeshData& mesh, const std::string& origin);
void noteUse(const Model& model, const std::string& origin);

}  // namespace vetla
