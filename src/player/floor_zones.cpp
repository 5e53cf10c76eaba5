/*
 * Keeps one shared record of the floor he is on, written by trigger volumes as he enters them.
 */
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// A record of which floor he is on.
class checkMapFloor : public Behaviour {
 public:
  bool playerFloor1 = false, playerFloor2 = false, playerFloor3 = false;
  bool haveFirstLapp = false, havesecondLapp = false, havethirdLapp = false;

  SCENE_FIELDS(playerFloor1, playerFloor2, playerFloor3, haveFirstLapp, havesecondLapp, havethirdLapp)
};

template <int floor>
class FloorZone : public Behaviour {
 public:
  Ref<checkMapFloor> gameController;

  SCENE_FIELDS(gameController)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    // All three flags are rewritten, so exactly one holds afterwards: zone 2 leaves false, true,
    // false. Nothing clears them on leaving, so the last zone entered counts until he enters
    // another.
    gameController->playerFloor1 = floor == 1;
    gameController->playerFloor2 = floor == 2;
    gameController->playerFloor3 = floor == 3;
  }
};

struct floor1Trigger : FloorZone<1> {};
struct floor2Trigger : FloorZone<2> {};
struct floor3Trigger : FloorZone<3> {};

REGISTER_COMPONENTS(checkMapFloor, floor1Trigger, floor2Trigger, floor3Trigger)

}  // namespace vetla
