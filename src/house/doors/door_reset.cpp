/*
 * Shuts the house by playing closing clips, first on the active room doors found in the scene and
 * then on the leaves named in the fields. No tag or flag is set here: each door's watcher sees the
 * clip and does the rest. A watcher whose door is already closed ignores it, as it follows a
 * closing clip only while DoorOpen is true.
 */
#include "house/doors/door_reset.h"

#include "house/doors/door_kinds.h"
#include "house/doors/door_watchers.h"
#include "platform/animation/animation.h"

namespace vetla {
namespace {

void closeAll(const DoorKind& kind, std::initializer_list<Ref<Animation>> leaves) {
  for (const Ref<Animation>& leaf : leaves) leaf->play(kind.closeClip);
}

}  // namespace

void resetTheDay::resetDays() {
  // Every door between rooms, whether or not it is named below. Those that close themselves are left to it.
  for (Object* door : scene().allObjects()) {
    if (!door->active()) continue;
    if (door->find<OpenCloseDoors>())
      door->get<Animation>().play(doors::inner.closeClip);
    else if (door->find<OpenCloseSmallDoors>())
      door->get<Animation>().play(doors::small.closeClip);
    else if (door->find<OpenCloseOldDoor>())
      door->get<Animation>().play(doors::old.closeClip);
    else if (door->find<OpenCloseLeftOldDoor>())
      door->get<Animation>().play(doors::oldLeft.closeClip);
  }
  // The numbers don't tell the kind: door10 is a small door, and loda11 and loda12 go with the
  // first two drawers. A leaf in the wrong list would get another kind's clip.
  closeAll(doors::inner, {door1, door2, door3, door4});
  closeAll(doors::small, {door5, door6, door10});
  closeAll(doors::wardrobe, {door7, door8, door9});
  closeAll(doors::drawer1, {loda1, loda2, loda11, loda12});
  closeAll(doors::drawer2, {loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10});
  closeAll(doors::fridge, {kylDoor});
  closeAll(doors::kitchen1, {kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4});
  closeAll(doors::kitchen2, {kitchenDoor5, kitchenDoor6});
  closeAll(doors::roomLeft, {vitrinDoor1});
  closeAll(doors::roomRight, {vitrinDoor2});
  closeAll(doors::hallLeft, {vitrinDoor3});
  closeAll(doors::hallRight, {vitrinDoor4});
}

REGISTER_COMPONENTS(resetTheDay)

}  // namespace vetla
