#pragma once

#include <utility>
#include <vector>

#include "platform/physics/fixture.h"

namespace vetla {

/// Keeps the list of what is inside which trigger. Only what has moved is tested again.
/// Stays are sent while one of the two moves, is awake, or is part of a character or an agent.
class Triggers {
 public:
  Triggers(const FixtureTree& solids, const FixtureTree& volumes) : solids_(solids), volumes_(volumes) {}

  void markStirred(Fixture& fixture);
  /// Its overlaps end without an exit.
  void forget(Fixture& fixture);
  /// Tells the behaviours what has entered, stayed and left since the last time.
  void step();

 private:
  enum class Phase { enter, stay, exit };
  using Key = std::pair<std::uint64_t, std::uint64_t>;  ///< The two fixtures' ids, the lower first.
  struct Overlap {
    Key key;
    Fixture *first, *second;  ///< The first is null once it has ended.
    bool isNew = true;
    bool confirmed = true;
    float when = 1;  ///< How far into the step they met.
  };
  struct Event {
    Phase phase;
    float when;
    Ref<Collider> first, second;
    Ref<Object> firstBody, secondBody;
  };

  static Callback callbackOf(Phase phase);
  static bool isHeard(Phase phase, const Fixture& first, const Fixture& second);
  void findOverlaps(Fixture& fixture);
  std::vector<Event> takeEvents();
  static void tell(Phase phase, const Ref<Collider>& own, const Ref<Object>& body, const Ref<Collider>& other);

  const FixtureTree &solids_, &volumes_;
  std::vector<Fixture*> stirred_;
  std::vector<Overlap> overlaps_;  ///< By key, so that what they send comes in the same order every time.
};

}  // namespace vetla
