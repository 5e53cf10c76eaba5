#pragma once

#include <span>

#include "pilot/pilot.h"
#include "pilot/route_planner.h"

namespace vetla {

class CharacterController;
class playerCrawl;

/// Takes the player from place to place by touches. He opens the doors that are not locked, crouches where he must,
/// outruns the vault's door and climbs through the window. Where he can't get, it is a PilotError.
class Walker {
 public:
  explicit Walker(Pilot& pilot) : pilot_(pilot), planner_(pilot.scene()) {}

  /// To a point on the floor, or as near as `within`.
  void walkTo(Vec3 point, float within = 0.7f);
  /// Into a room; to where a thing is in sight and in reach; or onto a mere place.
  void walkTo(Object& target);
  bool canReach(Object& target);
  /// The corners of his way there, or failing that to somewhere near it. Empty if there is none.
  std::vector<Vec3> wayTo(Object& target);
  /// A short stretch of a way of close-set points, for one who changes his mind as he runs. He keeps his thumb on the
  /// stick afterwards. With no way, he stands. `quietly`, he cuts no corner across what would give him away.
  void runAlong(std::span<const Vec3> points, float seconds, bool quietly = false);
  /// Stands where he is, or crouches there, with his thumb off the stick.
  void holdStill(float seconds, bool low);
  void setCrouching(bool crouching);
  bool crouching();
  RoutePlanner& planner() { return planner_; }
  /// How he last moved: along the floor's lattice, or along a planned way.
  bool lastRanAlongTheLattice() const { return alongLattice_; }

 private:
  enum class Outcome { arrived, openedDoor, blocked };

  void travel(const Goal& goal, std::string_view name);
  std::optional<Route> planAfterSetback(const Goal& goal);
  Outcome follow(std::span<const Vec3> corners);
  void steerToward(Vec3 corner, bool last);
  /// The closed door in reach that the rest of the way goes through.
  Object* doorAhead(std::span<const Vec3> corners);
  bool mustCrouch(Vec3 corner);
  bool open(Object& door);
  void press(Vec3 point);
  void backOff(int attempt);
  /// A step out of a nook that the ground he plans on does not reach. False if he could not take it.
  bool stepOutOfANook();
  bool leadsThroughVaultDoor(std::span<const Vec3> corners);
  /// From the pressure plate on his side to the one on the other.
  Outcome dashThroughVaultDoor();
  /// Where he must stand to take the window, if that is the way to the goal.
  std::optional<Vec3> windowToward(const Goal& goal);
  void climbThroughWindow(Vec3 from);
  void stand();
  CharacterController& player();
  Vec3 eye();

  Pilot& pilot_;
  RoutePlanner planner_;
  Ref<playerCrawl> crouchButton_;
  int stalls_ = 0;  ///< Stretches in a row on which he has not moved.
  bool alongLattice_ = false;
};

}  // namespace vetla
