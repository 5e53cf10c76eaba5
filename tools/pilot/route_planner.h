#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace vetla {

class Room;

/// Where the player is to go.
struct Goal {
  Vec3 point{0};
  float within = 0;            ///< How near, on the level, he must come.
  Ref<Object> thing;           ///< If set, he must have it in sight and in reach instead.
  const Room* room = nullptr;  ///< If set, anywhere inside it will do.
  bool roundFigures = false;   ///< The way must go round anyone who stands in it.
};

struct Route {
  std::vector<Vec3> corners;
  bool endsCrouching = false;  ///< The thing can be seen only from low down.

  float length() const;
};

/// The player's knowledge of the house: where he can walk, upright or crouching, with things as they stand now.
class RoutePlanner {
 public:
  struct Door {
    Ref<Collider> leaf;
    Footprint footprint;
  };

  explicit RoutePlanner(Scene& scene) : scene_(scene) {}

  /// A way that is upright if there is one. It may lead through closed doors that he can open.
  std::optional<Route> plan(Vec3 from, const Goal& goal);
  /// Where he can walk upright, with things as they stand now.
  const NavMesh& floor();
  bool canStandAt(Vec3 feet) const;
  /// The closed doors that the last plan took for open.
  const std::vector<Door>& doors() const { return doors_; }
  /// What would tell them where he is as he steps on it or brushes past it, as of the last plan.
  const std::vector<Footprint>& noisy() const { return noisy_; }
  /// What would tip over with a crash if he walked into it, as of the last plan.
  const std::vector<Footprint>& loose() const { return loose_; }
  /// Whether the cartons count among what would tip over, from the next plan on.
  void mindCartons(bool minded) { mindsCartons_ = minded; }
  bool mindsCartons() const { return mindsCartons_; }
  /// Whether his body would meet the zone on the straight way between the two, or come within `margin` of it.
  static bool treadsOn(const Footprint& zone, Vec3 from, Vec3 to, float margin = 0);
  /// Whether the straight way between the two treads on anything noisy or loose that he does not stand on already.
  bool treadsOnAnything(Vec3 from, Vec3 to, float margin = 0) const;

 private:
  /// How well he sees a thing. Covered, it lies just behind something that opens, such as the front of its drawer.
  enum class Sight { none, covered, clear };

  /// How something that can move stood at the last survey.
  struct Sighting {
    Ref<Collider> collider;
    Vec3 center;
    std::string tag;

    bool stillHolds() const;
  };

  void survey(const Goal& goal);
  /// A way that keeps off all that would give him away but what he is to go over, if there is one.
  std::optional<Route> planQuietly(Vec3 from, const Goal& goal, std::span<const Footprint> overIt);
  /// What to carve out of the floor so that his feet keep `spare` farther from each of those than his body needs.
  std::vector<Footprint> keepingOff(Vec3 from, const Goal& goal, std::span<const Footprint> overIt, float spare) const;
  /// On that mesh, or on the first that has a way, with those things carved out of it.
  std::optional<Route> planOn(std::optional<NavMesh>& mesh, const std::vector<Footprint>& carved, Vec3 from,
                              const Goal& goal);
  std::optional<Route> planOn(const std::vector<Footprint>& carved, Vec3 from, const Goal& goal);
  Route routeToPlace(const NavMesh& mesh, Vec3 from, const Goal& goal) const;
  Route routeToView(const NavMesh& mesh, Vec3 from, const Goal& goal) const;
  Sight sightFrom(Vec3 eye, const Goal& goal) const;

  Scene& scene_;
  std::vector<const Collider*> scenery_;
  std::vector<Vec3> sceneryPlaces_;
  std::vector<Footprint> obstacles_, noisy_, loose_;
  bool mindsCartons_ = true;
  std::vector<Door> doors_;
  std::vector<Sighting> sightings_;
  std::optional<NavMesh> upright_, crouching_;
};

}  // namespace vetla
