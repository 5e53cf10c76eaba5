#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/gpu_cache.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/stage.h"
#include "platform/render/world_shader.h"

namespace vetla {

using GpuMeshes = GpuCache<const MeshData, GpuMesh>;

/// Where the world is seen from.
struct View {
  Vec3 eye, right, up;
  Mat4 worldToClip;
  const Object* inFront = nullptr;
  /// What is drawn in front is seen from the camera's own place, even while the view stands off a wall.
  Mat4 inFrontToClip = worldToClip;
  Vec3 inFrontEye = eye;
  float farClip = INFINITY;
  /// How far from the eye the fog or the fade into the background begins to show.
  float hazeStart = INFINITY;
};

/// Triangles, and all that it takes to draw them.
struct Draw {
  /// Where it comes in the frame. Solid things go from near to far, so that little is painted twice; things that let
  /// light through must go the other way.
  struct Order {
    enum class Pass { solid, sky, shadow, seeThrough };
    /// What is drawn in front of the world: its solid parts before the world, which then needn't be painted where they
    /// stand, and the rest after it, so that the world shows through.
    enum class Layer { solidInFront, world, seeThroughInFront };

    Layer layer = Layer::world;
    Pass pass = Pass::solid;
    int queue = 0;
    int room = 0;
    float rank = 0;
    /// Loose solid things that share a shader and pictures go together, the group as near as its nearest and each of
    /// them by its own distance within it.
    int group = 0;
    float withinGroup = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 mistakes the comparison with 0 that this writes.
    auto operator<=>(const Order&) const = default;
    bool inFront() const { return layer != Layer::world; }
  };

  Order order;
  ShaderFeatures features;
  bool doubleSided = false;
  bool depthOnly = false;
  Mat4 toWorld{1};
  Color tint;
  Picture texture, lightMap;
  Vec2 textureOffset{0};
  Vec4 lightMapScaleOffset{1, 1, 0, 0};
  AmbientCube light{};
  /// The part of the view in which it can show: that of the doorways through which its room is seen.
  ViewArea area = ViewArea::whole();
  gl::Triangles* triangles = nullptr;  ///< Null for loose quads.
  std::vector<IndexRange> ranges;
  std::span<const GpuVertex> vertices;  ///< For this frame only: a posed skin, or the corners of the quads.
};

/// How a renderer shows a material: all of a draw but its triangles and where they stand.
Draw dress(const Renderer& renderer, const Material& material);

/// All that one view shows, in the order to draw it.
class DrawList {
 public:
  DrawList(const Stage& stage, const View& view, GpuMeshes& meshes, Picture softDot);

  const std::vector<Draw>& draws() const { return draws_; }
  int roomCount() const { return seenRooms_.size(); }
  /// Whether every pixel of the view will be painted, by a sky or by the rooms around the eye.
  bool coversView() const;

 private:
  /// How a renderer stands in this view.
  struct Placement {
    Mat4 toWorld{1};
    std::vector<Mat4> bones;
    Bounds bounds;
    ViewArea area;
    int room = -1;  ///< Among those seen, if it is a part of one. Loose things are drawn before their rooms.
    bool inFront = false;
  };

  std::vector<Mat4> boneMatrices(const Renderer& renderer);
  std::optional<Placement> place(const Renderer& renderer);
  ViewArea areaShowing(const Bounds& bounds) const;
  ViewArea areaShowing(const std::vector<Bounds>& sent, const Placement& placement) const;
  /// Whether a large opaque face of the room around the eye, which turns to it or is seen from both sides, hides all of
  /// the box from it, where that face stands in this frame. The part of a face in front of the near plane is convex,
  /// and so is all that it hides: a box whose every corner is hidden by one face is hidden whole.
  bool hiddenByWall(const Bounds& box);
  /// Whether all of these, in the world, lie nearer to the eye than any haze.
  bool nearerThanHaze(std::span<const Bounds> boxes) const;
  void addMesh(const Renderer& renderer);
  void addShadow(const Bounds& caster, float radius, float strength);
  void addParticles(const ParticleEmitter& emitter);
  void groupLooseThings();

  const FloorPlan& floorPlan_;
  /// The light-mapped renderers of the room around the eye, but its doors, once a wall is first asked for: none if the
  /// eye is in no room, or its room is not seen whole.
  std::optional<std::vector<const Renderer*>> walls_;
  View view_;
  GpuMeshes& meshes_;
  Picture softDot_;
  std::vector<SeenRoom> seenRooms_;
  std::vector<Draw> draws_;
  bool hasSky_ = false;
  std::deque<std::vector<GpuVertex>> vertices_;
  std::unordered_map<const Object*, Mat4> bonePlaces_;
};

}  // namespace vetla
