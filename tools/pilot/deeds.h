#pragma once

#include "platform/scene/ref.h"

namespace vetla {

class Object;
class Pilot;

/// The touches for each kind of thing in the house. Each begins with the walk there, and ends once the thing has
/// stopped moving.
namespace deeds {

/// Takes it, or uses what he holds on it.
void press(Pilot& pilot, Object& thing);
/// The same, for what takes a moment to give way.
void pressAndWait(Pilot& pilot, Object& thing);
void open(Pilot& pilot, Object& thing);
void stepInto(Pilot& pilot, Object& zone);
void windUp(Pilot& pilot, Object& crank);
void layPlank(Pilot& pilot, Object& zone);
void smashFromDoorway(Pilot& pilot, Object& camera);
/// For a cabinet whose door would swing into him from the side.
void unlockFromInFront(Pilot& pilot, Object& door);
void takeFromUnderPlates(Pilot& pilot, Object& item);
/// He is standing in it.
void pryOpen(Pilot& pilot, Object& trap);
/// The sprung trap nearest him, which is the one he stands in, or none.
Ref<Object> trapHoldingHim(Pilot& pilot);

}  // namespace deeds
}  // namespace vetla
