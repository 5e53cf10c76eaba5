#pragma once

#include <DetourPathCorridor.h>

#include <list>

#include "platform/navigation/obstacles.h"

namespace vetla {

class Physics;

/// The way and the walk of one live agent. Agents step aside for each other, even at a door once they meet; where they
/// cannot, one waits a body's room behind another that goes its way. In the open they pass a body's width apart. None
/// waits long for one that comes at it, so two cannot jam a doorway: held there, they squeeze past each other, never
/// nearer than a radius, and one that stands is never shoved.
class Traveller {
 public:
  struct Surroundings {
    const NavMesh& mesh;
    const Obstacles& obstacles;
    const std::list<Traveller>& travellers;
    Physics& physics;
  };

  explicit Traveller(NavAgent& agent);
  ~Traveller();

  const NavAgent& agent() const { return agent_; }
  void forgetMesh() { placed_.reset(); }
  void step(const Surroundings& around);

 private:
  struct Course {
    Vec3 direction{0};
    float distanceLeft = 0;
    bool atDoor = false;
  };

  NavSpot spot() const;
  void standAt(const NavSpot& spot);
  bool findFooting(const Surroundings& around);
  void plan(const NavMesh& mesh);
  Course findCourse(const Surroundings& around);
  void squareUp(Course& course, const Footprint& door, const NavMesh& mesh) const;
  void giveRoom(Course& course, const Surroundings& around) const;
  bool waitsForDoor(const Course& course, const Surroundings& around);
  void advance(const Course& course, const Surroundings& around);
  Vec3 keptApart(Vec3 step, const Surroundings& around, float apart) const;
  bool hasNear(const Surroundings& around, float distance) const;
  void slideTo(Vec3 point, const NavMesh& mesh);
  Quat turnedToward(Vec3 direction) const;
  Vec3 onMesh(const NavMesh& mesh) const;
  Vec3 onFloor(const Surroundings& around) const;

  NavAgent& agent_;
  dtPathCorridor corridor_;
  std::optional<Vec3> placed_;      ///< Where it last left the object.
  std::optional<Vec3> plannedFor_;  ///< The destination that the corridor leads toward.
  NavMesh::Ground ground_ = NavMesh::Ground::open;
  int meshVersion_ = 0;
  float pace_ = 0;
  float waited_ = 0;
  float pressed_ = 0;       ///< How long another has held it where it cannot step round him.
  bool squeezing_ = false;  ///< It passes him at a radius, until they are a body's width apart again.
};

}  // namespace vetla
