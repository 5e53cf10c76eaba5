/*
 * Describes each sort of door as constant data: the clips that move it, the tags that show its
 * state, its timing and its habits. The ray picks a clip by comparing a thing's tag with these
 * kinds, and the door's watcher follows that clip and writes the next tag. The clips and tags thus
 * form the contract between the two, and a change here reaches both.
 */
#pragma once

#include <string_view>

namespace vetla {

/// How one sort of door is moved, and how it shows its state.
struct DoorKind {
  // Each habit is one bit, so they combine with | into an int: cupboard is 1 | 2 = 3 and onASpring
  // is 1 | 4 = 5.
  enum Habit {
    plain = 0,
    carves = 1,          ///< Its leaf is an obstacle to the enemies, unless it is closed.
    ghostsInMotion = 2,  ///< Its collider is off while it moves.
    closesItself = 4,
  };

  std::string_view openClip, closeClip, openTag, closedTag;
  // Counted from when the watcher notices the clip until the door gets its new tag.
  float settleSeconds = 1;
  int habits = plain;
  std::string_view lockedClip;
  float rattleSeconds = 1;

  // For cupboard, closesItself gives 3 & 4 = 0, so false. Asking for plain is false for every
  // kind, since its value is 0.
  constexpr bool has(Habit habit) const { return (habits & habit) != 0; }
};

namespace doors {

inline constexpr std::string_view lockedTag = "innerdoorLocked";
inline constexpr std::string_view barredTag = "bastudoorLocked";  ///< The sauna's, while its bar is down.
inline constexpr int cupboard = DoorKind::carves | DoorKind::ghostsInMotion;
inline constexpr int onASpring = DoorKind::carves | DoorKind::closesItself;

// As an inline constant each kind has one address in the whole program, which offerDoor relies on
// when it compares pointers and DoorOf when it takes a kind as a template argument.
inline constexpr DoorKind inner{"InnerdoorOpen",  "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1,
                                DoorKind::carves, "InnerdoorLocked"};
// Its closed tag is the locked one, so it locks itself again each time it shuts.
inline constexpr DoorKind attic{
    "InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", lockedTag, 1, onASpring, "InnerdoorLocked", 1.3f};
inline constexpr DoorKind back{
    "BackDoorOpen", "BackDoorClose", "innerdoorOpen", lockedTag, 1, onASpring, "BackDoorLocked", 1.3f};
inline constexpr DoorKind small{"SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1,
                                DoorKind::carves};
inline constexpr DoorKind wardrobe{"Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5f, cupboard};
inline constexpr DoorKind kitchen1{
    "KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open", "kitchenDoor1Closed", 0.5f, cupboard};
// Unlike kitchen1 it doesn't carve, so its watcher needs no NavObstacle.
inline constexpr DoorKind kitchen2{
    "KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open", "kitchenDoor2Closed", 0.5f, DoorKind::ghostsInMotion};
inline constexpr DoorKind fridge{"KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5f, cupboard};
inline constexpr DoorKind drawer1{"Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5f};
inline constexpr DoorKind drawer2{"Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5f};
inline constexpr DoorKind hallLeft{
    "VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen", "vitrindoorLclosed", 1, cupboard};
inline constexpr DoorKind hallRight{
    "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed", 1, cupboard};
inline constexpr DoorKind roomLeft{
    "VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen", "vitrindoorVRLclosed", 1, cupboard};
inline constexpr DoorKind roomRight{
    "VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen", "vitrindoorVRRclosed", 1, cupboard};
inline constexpr DoorKind boot{"bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1};
inline constexpr DoorKind bonnet{"motorhuvOpen", "motorhuvClose", "motorhuvOpen", "motorhuvClosed", 1};
// It shares its clips with the inner door but not its tags, so the player's ray doesn't take it
// for a door he can move.
inline constexpr DoorKind old{"InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed", 2, DoorKind::ghostsInMotion};
inline constexpr DoorKind oldLeft{"InnerdoorLeftOpen",     "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed", 2,
                                  DoorKind::ghostsInMotion};

}  // namespace doors
}  // namespace vetla
