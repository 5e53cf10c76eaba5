#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"

namespace vetla {

/// A prop that has fallen and come to rest adds this to its name. So does a fresh copy, until the reset renames it.
inline constexpr std::string_view fallenSuffix = "(Clone)";

/// Puts fallen props back: each has a template, named as the prop is, and a home place.
class fournitureControl : public Behaviour {
 public:
  Template bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV, LjusstakeHall, LjusstakeHall2, LjusstakeCellar,
      LitenTavla1, LitenTavla2, LitenTavla3, TavlaSR1, ChairSR1, Galge, LampaSR2, LitetBordSR3, TavlaSR3, TavlaKitchen,
      Tallrik1, Tallrik2, Tallrik3, GallerDoor, WoodenBox, Pedistal, Manikin, BurkOH;
  Ref<Object> bordVRPos, lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos, LjusstakeHallPos, LjusstakeHallPos2,
      LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos, TavlaSR1Pos, ChairSR1Pos, GalgePos,
      LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos, TavlaKitchenPos, Tallrik1Pos, Tallrik2Pos, Tallrik3Pos, GallerDoorPos,
      WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos;

  SCENE_FIELDS(bordVR, lampaVR, TavlaVR, TavlaRumBV, LampaRumBV, LjusstakeHall, LjusstakeHall2, LjusstakeCellar,
               LitenTavla1, LitenTavla2, LitenTavla3, TavlaSR1, ChairSR1, Galge, LampaSR2, LitetBordSR3, TavlaSR3,
               TavlaKitchen, Tallrik1, Tallrik2, Tallrik3, GallerDoor, WoodenBox, Pedistal, Manikin, BurkOH, bordVRPos,
               lampaVRPos, TavlaVRPos, TavlaRumBVPos, LampaRumBVPos, LjusstakeHallPos, LjusstakeHallPos2,
               LjusstakeCellarPos, LitenTavla1Pos, LitenTavla2Pos, LitenTavla3Pos, TavlaSR1Pos, ChairSR1Pos, GalgePos,
               LampaSR2Pos, LitetBordSR3Pos, TavlaSR3Pos, TavlaKitchenPos, Tallrik1Pos, Tallrik2Pos, Tallrik3Pos,
               GallerDoorPos, WoodenBoxPos, PedistalPos, ManikinPos, BurkOHPos)
  SCENE_METHODS(&fournitureControl::cleanUp)

  /// Takes half a second for each fallen prop.
  Routine cleanUp();
};

}  // namespace vetla
