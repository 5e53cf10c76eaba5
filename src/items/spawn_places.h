#pragma once

#include <initializer_list>

#include "platform/scene/behaviour.h"

namespace vetla {

/// Lays an item out at a spot in the house when its group is switched on. Its own pose is taken as relative to the
/// spot, and from then on it moves, shows and hides with it.
class LiesAt : public Behaviour {
 public:
  Ref<Object> spot;

  SCENE_FIELDS(spot)

  void start() override;
};

/// Switches on one of several copies of an item, so that it lies somewhere else from game to game.
class SpawnPlaces : public Behaviour {
 public:
  int number = 0;  ///< The place drawn, counted from 1.

  SCENE_FIELDS(number)

 protected:
  void choose(std::initializer_list<Ref<Object>> places);
};

class RandomDunkPlace : public SpawnPlaces {
 public:
  Ref<Object> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;

  MORE_SCENE_FIELDS(SpawnPlaces, dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4)

  void start() override { choose({dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4}); }
};

class RandomKeyPlace : public SpawnPlaces {
 public:
  Ref<Object> keyPlace1, keyPlace2, keyPlace3;

  MORE_SCENE_FIELDS(SpawnPlaces, keyPlace1, keyPlace2, keyPlace3)

  void start() override { choose({keyPlace1, keyPlace2, keyPlace3}); }
};

class RandomKofotPlace : public SpawnPlaces {
 public:
  Ref<Object> kofotPlace1, kofotPlace2, kofotPlace3;

  MORE_SCENE_FIELDS(SpawnPlaces, kofotPlace1, kofotPlace2, kofotPlace3)

  void start() override { choose({kofotPlace1, kofotPlace2, kofotPlace3}); }
};

}  // namespace vetla
