#include "items/spawn_places.h"

namespace vetla {

void SpawnPlaces::choose(std::initializer_list<Ref<Object>> places) {
  number = random().between(1, int(places.size()));
  std::data(places)[number - 1]->setActive(true);
}

REGISTER_COMPONENTS(RandomDunkPlace, RandomKeyPlace, RandomKofotPlace)

}  // namespace vetla
