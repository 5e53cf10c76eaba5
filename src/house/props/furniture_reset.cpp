/*
 * Replaces fallen props with fresh copies at their home places. The table ties each prop's name to
 * a template and a home, and cleanUp() walks it in order, searching the scene for that name with
 * the fallen suffix. It is a routine that waits inside the loop, so the scene can change between
 * one prop and the next.
 */
#include "house/props/furniture_reset.h"

#include <string>

namespace vetla {
namespace {

using Props = fournitureControl;

// Pointers to members let one constant table serve any instance; cleanUp() applies them to its own
// object.
struct Prop {
  std::string_view name;
  Template Props::*fresh;
  Ref<Object> Props::*home;
};

// The string is what the scene is searched for, and it need not match the field: "ManikinDoll"
// goes with Manikin.
constexpr Prop props[] = {
    {"LitetBordVR", &Props::bordVR, &Props::bordVRPos},
    {"LampaVR", &Props::lampaVR, &Props::lampaVRPos},
    {"TavlaVR", &Props::TavlaVR, &Props::TavlaVRPos},
    {"RumBVTavla", &Props::TavlaRumBV, &Props::TavlaRumBVPos},
    {"RumBVLampa", &Props::LampaRumBV, &Props::LampaRumBVPos},
    {"LjusstakeHall", &Props::LjusstakeHall, &Props::LjusstakeHallPos},
    {"LjusstakeHall2", &Props::LjusstakeHall2, &Props::LjusstakeHallPos2},
    {"LjusstakeCellar", &Props::LjusstakeCellar, &Props::LjusstakeCellarPos},
    {"LitenTavla1", &Props::LitenTavla1, &Props::LitenTavla1Pos},
    {"LitenTavla2", &Props::LitenTavla2, &Props::LitenTavla2Pos},
    {"LitenTavla3", &Props::LitenTavla3, &Props::LitenTavla3Pos},
    {"TavlaSR1", &Props::TavlaSR1, &Props::TavlaSR1Pos},
    {"ChairSR1", &Props::ChairSR1, &Props::ChairSR1Pos},
    {"Galge", &Props::Galge, &Props::GalgePos},
    {"LampaSR2", &Props::LampaSR2, &Props::LampaSR2Pos},
    {"LitetBordSR3", &Props::LitetBordSR3, &Props::LitetBordSR3Pos},
    {"TavlaSR3", &Props::TavlaSR3, &Props::TavlaSR3Pos},
    {"TavlaKitchen", &Props::TavlaKitchen, &Props::TavlaKitchenPos},
    {"Tallrik1", &Props::Tallrik1, &Props::Tallrik1Pos},
    {"Tallrik2", &Props::Tallrik2, &Props::Tallrik2Pos},
    {"Tallrik3", &Props::Tallrik3, &Props::Tallrik3Pos},
    {"GallerDoor", &Props::GallerDoor, &Props::GallerDoorPos},
    {"WoodenBox", &Props::WoodenBox, &Props::WoodenBoxPos},
    {"Pedistal", &Props::Pedistal, &Props::PedistalPos},
    {"ManikinDoll", &Props::Manikin, &Props::ManikinPos},
    {"MetalCanOuthouse", &Props::BurkOH, &Props::BurkOHPos},
};

constexpr float secondsPerProp = 0.5f;

}  // namespace

Routine fournitureControl::cleanUp() {
  for (const Prop& prop : props) {
    const std::string fallenName = std::string(prop.name).append(fallenSuffix);
    const Ref<Object> fallen = scene().find(fallenName);
    // A prop that has not fallen costs no wait, so three fallen ones take about 1.5 seconds in
    // all.
    if (!fallen) continue;

    // The old prop goes first because the copy bears the same suffixed name, "Galge(Clone)" for
    // Galge, and the search after the wait must find the copy. Until renamed, the copy would pass
    // for a fallen prop.
    fallen->destroy();
    scene().place(this->*prop.fresh, *(this->*prop.home));
    co_await seconds(secondsPerProp);
    // Another reset, running beside this one, may have renamed it already.
    if (const Ref<Object> fresh = scene().find(fallenName)) fresh->setName(std::string(prop.name));
  }
}

REGISTER_COMPONENTS(fournitureControl)

}  // namespace vetla
