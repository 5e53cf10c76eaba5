#pragma once

#include <array>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/render/bounds.h"
#include "platform/scene/component.h"

namespace vetla {

class Room;

/// The light on surfaces that face +x, -x, +y, -y, +z and -z. Gamma-encoded; 1 shows a texture as it is.
using AmbientCube = std::array<Vec3, 6>;

/// Baked light is stored divided by 4. This undoes that, in gamma space.
inline constexpr float storedLightGain = 1.878f;

/// For things that stand where no light has been baked: soft, from above and a little to one side.
inline constexpr AmbientCube plainLight{Vec3(0.7f), Vec3(0.85f), Vec3(1), Vec3(0.5f), Vec3(0.75f), Vec3(0.9f)};

/// A flat box through which another room is seen.
struct Portal {
  Ref<Room> to;
  Vec3 min{0}, max{0};

  SCENE_FIELDS(to, min, max)

  Bounds bounds() const { return {min, max}; }
};

struct ProbeGrid {
  Optional<Picture> picture;
  Vec3 min{0}, spacing{1}, count{1};

  SCENE_FIELDS(picture, min, spacing, count)
};

/// A part of the world that is drawn only while it can be seen, and lights whatever moves through it. The light-mapped
/// meshes and the sky below its object are its own. All its coordinates are the world's.
class Room : public Component {
 public:
  std::vector<Bounds> volumes;
  std::vector<Portal> portals;
  ProbeGrid probes;

  SCENE_FIELDS(volumes, portals, probes)

  /// 0 inside.
  float distanceTo(Vec3 point) const;
  bool touches(const Bounds& box) const;
  /// The axis along which one leaves the room by that portal.
  Vec3 wayOut(const Portal& portal) const;
  AmbientCube lightAt(Vec3 point) const;

 private:
  void validate() override;
  void onEnable() override;
  void onDisable() override;
  const AmbientCube& probe(glm::ivec3 cell) const;

  mutable std::vector<AmbientCube> decodedProbes_;
};

/// Shuts the portal that it stands in, for as long as it is where it started.
class DoorLeaf : public Component {
 public:
  bool shut() const;
  /// It hangs in the portal's wall, or stands before it.
  bool standsIn(const Portal& portal) const;
  /// It hangs in the portal's wall, and so fills the doorway when shut; one that stands before the wall leaves a gap
  /// between itself and the wall all round.
  bool hangsIn(const Portal& portal) const;

 private:
  void awake() override;
  void onDestroy() override;

  Vec3 restPosition_{0};
  Bounds restBounds_;
  Quat restRotation_ = noRotation;
};

}  // namespace vetla
