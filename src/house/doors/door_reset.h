/*
 * Declares the component that shuts the house between days; the scene can call its one method,
 * which works on the leaves named here.
 */
#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;

/// Closes the doors, drawers and cupboards overnight.
class resetTheDay : public Behaviour {
 public:
  // Doors 1 to 4 are inner ones, 5, 6 and 10 small ones, and 7 to 9 wardrobes; resetDays depends
  // on that grouping.
  Ref<Animation> door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
  Ref<Animation> loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
  Ref<Animation> kylDoor, kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
  Ref<Animation> vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

  SCENE_FIELDS(door1, door2, door3, door4, door5, door6, door7, door8, door9, door10, loda1, loda2, loda3, loda4, loda5,
               loda6, loda7, loda8, loda9, loda10, loda11, loda12, kylDoor, kitchenDoor1, kitchenDoor2, kitchenDoor3,
               kitchenDoor4, kitchenDoor5, kitchenDoor6, vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4)
  SCENE_METHODS(&resetTheDay::resetDays)

  void resetDays();
};

}  // namespace vetla
