// What the scripted player knows of the house: each lock needs an item, each item lies in a place, and each place has
// its way of being opened.

#include "pilot/chores.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "house/doors/door_kinds.h"
#include "house/traps/well.h"
#include "items/item_kinds.h"
#include "pilot/deeds.h"
#include "platform/render/room.h"

namespace vetla {
namespace {

/// A thing to be worked. It is done with once nothing in the house answers to its tag and name.
struct Chore {
  std::string_view tag, name;  ///< Either may be left out.
  std::string_view tool;       ///< The tag of the item that it takes.
  Errand::Deed deed = deeds::press;
  std::vector<const Chore*> after;
  bool loud = false;                               ///< As `Errand::loud`.
  bool (*needless)(const Scene& scene) = nullptr;  ///< For those that can't be told to be done by their looks.
};

const pickUp& handIn(const Scene& scene) { return scene.lookUp("Player")->get<pickUp>(); }

bool firstCogFitted(const Scene& scene) { return handIn(scene).kugg1OK; }
bool secondCogFitted(const Scene& scene) { return handIn(scene).kugg2OK; }
bool crankFitted(const Scene& scene) { return handIn(scene).brunnsvevsHolder->vevInPlace; }
bool melonSplit(const Scene& scene) { return bool(scene.find("MelonInside")); }
bool holeBridged(const Scene& scene) { return handIn(scene).plankaHole->active(); }
bool noLeverLock(const Scene& scene) { return !scene.find("LeverLock"); }
/// The rotten boards run from the gangway's west end to 12.4; its boards east of them are firm, on the cage loft's side
/// of the hole. Standing on the firm ones he reaches as far as here over the rotten ones, and takes what lies there.
constexpr float farthestReachOverTheRottenBoards = 9.8f;

/// Far out on the rotten boards, or beyond them in the far loft: there is no getting there without a plank across them.
bool beyondTheRottenBoards(const Scene& scene, Vec3 point) {
  const auto in = [&](const char* room) { return scene.lookUp(room)->get<Room>().distanceTo(point) == 0; };
  return in("FarLoft") || (in("Gangway") && point.x < farthestReachOverTheRottenBoards);
}

/// One that fell far out onto the rotten boards, or beyond them, can't be had without a plank across them first.
bool plankToBeHad(const Scene& scene) {
  const auto onThisSide = [&](const Ref<Object>& plank) {
    return !beyondTheRottenBoards(scene, plank->position() + worldUp);
  };
  return handIn(scene).haveplanka || std::ranges::any_of(scene.findAllWithTag("plankawalk"), onThisSide) ||
         scene.findAllWithTag("plankavind").size() > 1;
}

// Lids and cupboards.
const Chore fridge{.tag = doors::fridge.closedTag, .deed = deeds::open};
const Chore microwave{.tag = "microdoor", .deed = deeds::open};
const Chore sink{.tag = doors::kitchen1.closedTag, .name = "SinkLeft", .deed = deeds::open};
const Chore cupboard{.tag = doors::kitchen1.closedTag, .name = "CupboardLeft", .deed = deeds::open};
const Chore hallCabinet{.tag = doors::hallLeft.closedTag, .deed = deeds::open};
const Chore bonnet{.tag = doors::bonnet.closedTag, .deed = deeds::open};
const Chore carDoor{.tag = "brokencardoor", .deed = deeds::open};
const Chore gloveBox{.tag = "handskfack", .deed = deeds::open, .after = {&carDoor}};
const Chore bootLock{.tag = "bakluckaLocked", .tool = "carkey", .deed = deeds::open};
const Chore bootLid{.tag = doors::boot.closedTag, .deed = deeds::open};
const Chore safe{.tag = "safedoor", .tool = "safekey", .deed = deeds::pressAndWait};
const Chore weaponCabinet{.tag = "vapenskopdoor", .tool = "weaponkey", .deed = deeds::unlockFromInFront};

// Upstairs and in the attic.
const Chore secretButton{.tag = "secretdoorbutton", .deed = deeds::open};
const Chore bookcase{.name = "SecretDoorTrigger", .deed = deeds::stepInto};
const Chore atticPlank1{.tag = "plankavind", .name = "PlankaVind", .tool = "hammer"};
const Chore atticPlank2{.tag = "plankavind", .name = "PlankaVind2", .tool = "hammer"};
const Chore atticPlank3{.tag = "plankavind",
                        .name = "PlankaVind3",
                        .tool = "hammer",
                        .deed = deeds::pressAndWait,
                        .after = {&atticPlank1, &atticPlank2}};
const Chore sparePlank{.tag = "plankavind", .name = "SparePlank", .tool = "hammer", .needless = plankToBeHad};
const Chore bridge{.name = "PlacePlankTrigger",
                   .tool = "plankawalk",
                   .deed = deeds::layPlank,
                   .after = {&sparePlank},
                   .needless = holeBridged};
const Chore cageCamera{.tag = "camera", .tool = "hammer", .deed = deeds::smashFromDoorway};
const Chore upperPin{.tag = "sprint1"};
const Chore lowerPin{.tag = "sprint2", .deed = deeds::pressAndWait};
const Chore fanCable{.tag = "bluekabelvind", .tool = "avbitare"};

// In the cellar and the yard.
const Chore ductScrew1{.tag = "screw1", .tool = "screwdriver"};
const Chore ductScrew2{.tag = "screw2", .tool = "screwdriver", .deed = deeds::pressAndWait, .after = {&ductScrew1}};
const Chore playhousePadlock{.tag = "phpadlock", .tool = "playhousekey"};
const Chore firstCog{.tag = "stortkugg", .tool = "kugg1", .needless = firstCogFitted};
const Chore secondCog{.tag = "stortkugg", .tool = "kugg2", .needless = secondCogFitted};
const Chore wellAxle{.tag = "brunn", .tool = "brunnsvevpickup", .needless = crankFitted};
const Chore wellCrank{.tag = "brunnsvev", .deed = deeds::windUp};
const Chore block{.tag = "giljocutarea", .tool = "melon"};
const Chore blade{.name = "GiljotinSpak", .deed = deeds::open, .after = {&block}, .loud = true, .needless = melonSplit};

// The exit door.
const Chore hallCable{.tag = "bluekabel", .tool = "avbitare"};
const Chore cellarCable{.tag = "bluekabelcellar", .tool = "avbitare"};
const Chore exitPlank{.tag = "planka", .tool = "hammer", .deed = deeds::pressAndWait};
const Chore padlock{.tag = "hanglock", .tool = "hanglockkey"};
const Chore codePadlock{.tag = "dpadlock", .tool = "dpadlockCode"};
const Chore batteryLock{.tag = "batteryholder", .tool = "battery"};
const Chore leverScrew1{.tag = "screwout1", .tool = "screwdriver"};
const Chore leverScrew2{.tag = "screwout2", .tool = "screwdriver"};
const Chore leverScrew3{.tag = "screwout3", .tool = "screwdriver"};
const Chore leverScrew4{.tag = "screwout4",
                        .tool = "screwdriver",
                        .deed = deeds::pressAndWait,
                        .after = {&leverScrew1, &leverScrew2, &leverScrew3}};
const Chore lever{.tag = "spak", .after = {&leverScrew4}, .needless = noLeverLock};
const Chore exitDoor{.tag = "exitdoor",
                     .tool = "exitkey",
                     .after = {&hallCable, &cellarCable, &exitPlank, &padlock, &codePadlock, &batteryLock, &lever}};

/// A room or an item's spot, and what must be done to get at what is in it.
struct Place {
  std::string_view name;
  std::vector<const Chore*> behind;
  const Chore* lid = nullptr;  ///< It needs no key, so he leaves it until he comes for the item.
  bool (*holds)(const Scene& scene, Vec3 point) = nullptr;  ///< For a place that is not a room or an object.
};

const Place places[] = {
    {"SecretRoom", {&secretButton, &bookcase}},
    {"CageLoft", {&atticPlank1, &atticPlank2, &atticPlank3}},
    {"BeyondTheRottenBoards", {&bridge}, nullptr, beyondTheRottenBoards},
    {"Playhouse", {&playhousePadlock}},
    {"Tunnel", {&ductScrew2}},
    {"OldPassage", {&ductScrew2}},
    {"OldStore", {&ductScrew2}},
    {"FridgeShelf", {}, &fridge},
    {"MicrowaveInside", {}, &microwave},
    {"SinkInside", {}, &sink},
    {"CupboardInside", {}, &cupboard},
    {"HallCabinetShelf", {}, &hallCabinet},
    {"CarEngine", {}, &bonnet},
    {"CarGloveBox", {}, &gloveBox},
    {"CarBoot", {&bootLock}, &bootLid},
    {"SafeInside", {&safe}},
    {"WeaponCabinet", {&weaponCabinet}},
    {"CageInside", {&cageCamera}},
    {"FanInside", {&fanCable}},
    {"HatchInside", {&firstCog, &secondCog}},
    {"BucketInside", {&wellAxle, &wellCrank}},
    {"MelonInside", {&blade}},
};

/// Works back from a chore to the errands that nothing stands in the way of. Each method says whether its object is
/// already done with, or can be got at.
class Reasoning {
 public:
  explicit Reasoning(Scene& scene) : scene_(scene), held_(handIn(scene).held()) {}

  std::vector<Errand> errands;

  bool settle(const Chore& chore) {
    const Ref<Object> thing = thingOf(chore);
    if (!thing) return true;
    if (std::ranges::count(underWay_, &chore) > 0)
      throw PilotError(fmt::format("what he needs for \"{}\" lies behind it", thing->name()));

    underWay_.push_back(&chore);
    bool ready = settleAll(chore.after);
    ready &= clearWayTo(*thing, &chore);
    if (chore.tool.empty() || (held_ && held_->tag == chore.tool)) {
      if (ready)
        errands.push_back({.thing = thing, .deed = chore.deed, .usesItem = !chore.tool.empty(), .loud = chore.loud});
    } else if (Object* tool = itemTagged(chore.tool); tool && clearWayTo(*tool) && ready) {
      fetch(*tool);
    }
    underWay_.pop_back();
    return false;
  }

  bool settleAll(const std::vector<const Chore*>& chores) {
    bool all = true;
    for (const Chore* chore : chores) all &= settle(*chore);
    return all;
  }

  /// Toward a loaded crossbow in his hand: the bow first, then a dart for it.
  void arm() {
    if (held_ && held_->tag == "armborst") {
      if (handIn(scene_).armborstArrowOK) return;
      if (Object* dart = itemTagged("arrow"); dart && clearWayTo(*dart)) fetch(*dart);
    } else if (Object* bow = itemTagged("armborst"); bow && clearWayTo(*bow)) {
      fetch(*bow);
    }
  }

 private:
  Ref<Object> thingOf(const Chore& chore) const {
    if (chore.needless && chore.needless(scene_)) return {};
    if (chore.name.empty()) return scene_.findWithTag(chore.tag);
    const Ref<Object> thing = scene_.find(chore.name);
    return thing && (chore.tag.empty() || thing->hasTag(chore.tag)) ? thing : Ref<Object>();
  }

  /// The nearest. The key in the melon counts, though it is switched off until the melon is split.
  Object* itemTagged(std::string_view tag) const {
    const Object& player = handIn(scene_).object();
    std::vector<Ref<Object>> items = scene_.findAllWithTag(tag);
    // Such as a plank that fell onto the rotten boards, which he needs a plank to get to.
    std::erase_if(items, [&](const Ref<Object>& item) { return liesBehindWhatIsUnderWay(*item); });
    if (!items.empty())
      return std::ranges::min(items, {}, [&](const Ref<Object>& item) { return item->distanceTo(player); }).get();
    for (Object* item : scene_.lookUp("MelonInside")->children())
      if (item->hasTag(tag)) return item;
    return nullptr;
  }

  bool liesBehindWhatIsUnderWay(const Object& item) const {
    return std::ranges::any_of(places, [&](const Place& place) {
      return isIn(item, place) && std::ranges::any_of(place.behind, [&](const Chore* chore) {
               return std::ranges::count(underWay_, chore) > 0;
             });
    });
  }

  bool isIn(const Object& thing, const Place& place) const {
    if (place.holds) return place.holds(scene_, thing.position());
    const Object& where = *scene_.lookUp(place.name);
    const Room* room = where.find<Room>();
    return room ? room->distanceTo(thing.position()) == 0 : thing.isInside(where);
  }

  /// What opens a room may stand on its threshold, and is not behind itself.
  bool clearWayTo(const Object& thing, const Chore* opener = nullptr) {
    bool clear = true;
    for (const Place& place : places)
      if (isIn(thing, place) && std::ranges::count(place.behind, opener) == 0) clear &= settleAll(place.behind);
    return clear;
  }

  void fetch(Object& item) {
    for (const Place& place : places)
      if (place.lid && isIn(item, place) && !settle(*place.lid)) return;
    if (const Ref<Object> drawer = drawerHiding(item)) return errands.push_back({.thing = drawer, .deed = deeds::open});
    const bool underPlates = item.isInside(*scene_.lookUp("PlateHollow"));
    errands.push_back(
        {.thing = item, .deed = underPlates ? deeds::takeFromUnderPlates : deeds::press, .takesItem = true});
  }

  /// Its own while that is shut, or an open one above it.
  Ref<Object> drawerHiding(const Object& item) const {
    Object* own = item.parent();
    for (const DoorKind& kind : {doors::drawer1, doors::drawer2}) {
      if (own && own->hasTag(kind.closedTag)) return own;
      if (!own || !own->hasTag(kind.openTag)) continue;
      for (const Ref<Object>& other : scene_.findAllWithTag(kind.openTag))
        if (const Vec3 offset = other->position() - own->position();
            offset.y > 0 && glm::length(horizontal(offset)) < 0.5f && offset.y < 2)
          return other;
    }
    return {};
  }

  Scene& scene_;
  const ItemKind* held_;
  std::vector<const Chore*> underWay_;
};

}  // namespace

std::vector<Errand> errandsToEscape(Scene& scene) {
  Reasoning reasoning(scene);
  // The pins can be pulled only while the cage is locked, and then he is likely to be in it.
  if (reasoning.settleAll({&upperPin, &lowerPin})) reasoning.settle(exitDoor);
  return std::move(reasoning.errands);
}

std::vector<Errand> errandsToArm(Scene& scene) {
  Reasoning reasoning(scene);
  reasoning.arm();
  return std::move(reasoning.errands);
}

}  // namespace vetla
