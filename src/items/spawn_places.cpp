/*
 * Gives an item a spot as its parent, or switches on one randomly drawn copy out of several.
 */
#include "items/spawn_places.h"

namespace vetla {

void LiesAt::start() {
  // Read before setParent(), so that the same numbers can be applied again relative to the spot.
  const Vec3 position = object().localPosition();
  const Quat rotation = object().localRotation();
  object().setParent(&*spot);
  object().setLocalPosition(position);
  object().setLocalRotation(rotation);
}

void SpawnPlaces::choose(std::initializer_list<Ref<Object>> places) {
  number = random().between(1, int(places.size()));
  // `number` counts from 1: a draw of 3 picks index 2.
  std::data(places)[number - 1]->setActive(true);
}

REGISTER_COMPONENTS(LiesAt, RandomDunkPlace, RandomKeyPlace, RandomKofotPlace)

}  // namespace vetla
