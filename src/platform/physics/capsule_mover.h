#pragma once

#include "platform/physics/character_controller.h"
#include "platform/physics/fixture.h"

namespace vetla {

/// One move of a character's capsule among the solids near it.
class CapsuleMover {
 public:
  struct Contact {
    Fixture* fixture;
    Vec3 point, normal;
  };

  /// `reach` is the farthest it will be asked to go.
  CapsuleMover(const CharacterController& controller, const Fixture& own, const FixtureTree& solids, float reach);

  /// Backs out of what has moved into it, as far as the other solids allow.
  void pushOut();
  /// Moves level, or along the ground where that rises.
  void walk(Vec3 motion, bool mayStep);
  void rise(float height);
  /// True if it ends on ground that it can stand on.
  bool fall(float depth);
  /// Finds the light bodies that it touches and is moving against.
  void brushLooseBodies(Vec3 motion);

  Vec3 position() const { return position_; }
  const std::vector<Contact>& contacts() const { return contacts_; }

 private:
  struct Solid {
    Fixture* fixture;
    Piece piece;
  };

  void ignoreWhatEngulfsIt();
  std::optional<Gap> gapTo(const Solid& solid, Vec3 position) const;
  /// Goes as far as it can, and takes that much off `motion`.
  std::optional<Contact> sweep(Vec3& motion);
  /// True if something low, that it might step onto, was in the way.
  bool slide(Vec3 motion);
  bool stepUp(Vec3 motion);
  bool canStandOn(const Contact& contact) const;
  float feetHeight() const { return position_.y - halfHeight_; }

  const btConvexShape& capsule_;
  float halfHeight_, stepOffset_, leastGroundNormalY_;
  Vec3 position_;
  std::vector<Solid> firm_, loose_;
  std::vector<Contact> contacts_;
};

}  // namespace vetla
