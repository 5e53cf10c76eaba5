// What the random player does in the house.

#include <algorithm>

#include "enemy/vetla.h"
#include "house/traps/bear_trap.h"
#include "items/item_kinds.h"
#include "pilot/deeds.h"
#include "pilot/escapist.h"
#include "pilot/walker.h"
#include "platform/app/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/touch_controls.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/room.h"
#include "player/hiding_places.h"
#include "soak/fault.h"
#include "soak/random_player.h"

namespace vetla {
namespace {

/// Longer than a night, or a game over.
constexpr double longestHindranceSeconds = 70;

/// An item's tag, and the tag or name of what it is good for.
struct ItemUse {
  std::string_view item, target;
};

// Entries are drawn evenly, so the screwdriver, with six, comes up six times as often as the
// battery, with one.
const std::vector<ItemUse> itemUses = {
    {"avbitare", "bluekabel"},
    {"avbitare", "bluekabelcellar"},
    {"avbitare", "bluekabelvind"},
    {"hammer", "planka"},
    {"hammer", "plankavind"},
    {"hammer", "camera"},
    {"exitkey", "exitdoor"},
    {"hanglockkey", "hanglock"},
    {"playhousekey", "phpadlock"},
    {"dpadlockCode", "dpadlock"},
    {"battery", "batteryholder"},
    {"safekey", "safedoor"},
    {"weaponkey", "vapenskopdoor"},
    {"screwdriver", "screw1"},
    {"screwdriver", "screw2"},
    {"screwdriver", "screwout1"},
    {"screwdriver", "screwout2"},
    {"screwdriver", "screwout3"},
    {"screwdriver", "screwout4"},
    {"melon", "giljocutarea"},
    {"kugg1", "stortkugg"},
    {"kugg2", "stortkugg"},
    {"brunnsvevpickup", "brunn"},
    {"plankawalk", "PlacePlankTrigger"},
    {"teddy", "CradleMattress"},
    {"tb1", "TavlaZone"},
    {"tb2", "TavlaZone"},
    {"tb3", "TavlaZone"},
    {"tb4", "TavlaZone"},
    {"shotgunp1", "ShotgunTableTop"},
    {"shotgunp2", "ShotgunTableTop"},
    {"shotgunp3", "ShotgunTableTop"},
};

// Inactive objects never reach the predicate. The list may be empty, and it holds plain pointers,
// so it is made afresh for each choice.
template <class Wanted>
std::vector<Object*> activeObjects(Scene& scene, Wanted wanted) {
  std::vector<Object*> objects = scene.allObjects();
  std::erase_if(objects, [&](const Object* object) { return !object->active() || !wanted(*object); });
  return objects;
}

/// Whatever answers to his hand or his step.
bool isOfInterest(const Object& object) {
  const Collider* collider = object.find<Collider>();
  if (!collider || object.hasTag("golv") || object.hasTag("grus") || object.hasTag("Player")) return false;
  // A collider with a tag is enough. Without a tag it has to be a trigger with a Behaviour on it,
  // which leaves out bare walls and the like.
  return !object.hasTag(untagged) || (collider->isTrigger && object.find<Behaviour>());
}

}  // namespace

// One turn in the house: free him from whatever holds him, now and then test that he can walk,
// then draw a whim. Until followOneOf sets its own limit, the only one in force is the end of the
// whole run, so regainControl can use its full time.
void RandomPlayer::actInTheHouse() {
  static constexpr Whim whims[] = {
      {"fidget", 3, &RandomPlayer::fidget},
      {"idle", 1, &RandomPlayer::idle},
      {"background", 1, &RandomPlayer::goToBackground},
      {"stagger", 4, &RandomPlayer::stagger},
      {"visit a room", 3, &RandomPlayer::visitRoom},
      {"meddle", 8, &RandomPlayer::meddle},
      {"run an errand", 6, &RandomPlayer::runErrand},
      {"shoot", 3, &RandomPlayer::shoot},
      {"hide", 3, &RandomPlayer::hide},
      {"tease her", 1, &RandomPlayer::teaseHer},
      {"drop", 3, &RandomPlayer::drop},
      {"step in a trap", 1, &RandomPlayer::stepInTrap},
      {"play to win", 1, &RandomPlayer::playToWin},
  };
  // The awkward moments: he is being caught, is asleep, hidden, trapped or halfway through the window.
  if (!house_->hindrance().empty() && chance(0.5f)) fidget();
  letGo();
  regainControl();
  if (chance(0.1f)) checkThatHeCanMove();
  // Three draws in five give no stray touches, so that many whims can run undisturbed; 0.05 is one
  // touch in 20 seconds.
  strays_.touchesPerSecond = random_.oneOf<float>({0, 0, 0, 0.05f, 0.5f});
  // last(1) picks playToWin, which therefore has to stay at the end of the table. Otherwise its
  // weight gives it one lot in 38.
  followOneOf(determined_ && chance(0.7f) ? std::span(whims).last(1) : std::span<const Whim>(whims));
}

void RandomPlayer::regainControl() {
  const Clock& clock = pilot_.engine().clock();
  double since = clock.realTime;
  for (int day = day_; !house_->hindrance().empty(); pilot_.wait(0.25f)) {
    // day_ moves on in noteProgress during the waits. A new day starts the count again, so 60
    // seconds in a trap before nightfall don't count against the next morning.
    if (std::exchange(day, day_) != day_) since = clock.realTime;
    if (clock.realTime - since > longestHindranceSeconds)
      throw Fault(fmt::format("play can't go on: {}", house_->hindrance()));
    tryToGetFree();
  }
}

// Makes one attempt and returns, so that regainControl can look again before the next. What lies
// over the screen comes first, since it would cover the buttons for hiding places and traps.
void RandomPlayer::tryToGetFree() {
  const Gui& gui = pilot_.engine().gui();
  if (tapFirstShowing({"AdvertClose", "ResumeButton", "FailedClose"})) return;
  if (gui.topModal()) return tapSomething();

  // Many hiding places may show a button; the one whose toggle says that he is inside is the way
  // out.
  for (const Object* button : showingButtons(pilot_))
    if (const auto* toggle = button->find<HideToggle>(); toggle && toggle->PlayerHiding)
      return pilot_.tap(button->path());

  if (tapFirstShowing({"WardrobeButton"})) return;
  const Ref<Object> trap = deeds::trapHoldingHim(pilot_);
  if (!trap || house_->betweenDays()) return;
  // Ahead of his feet, unless a door is in the way: the button may still show from a glance at the trap before.
  for (const float ahead : {0.5f, 0.0f, -0.5f}) {
    try {
      // Looks half a unit beyond the trap, then at it, then half a unit short of it. A failed try
      // must not end the loop, hence the catch inside it.
      pilot_.face(trap->position() + house_->player().forward() * ahead);
      pilot_.tap("TrapButton", 2.2f);
    } catch (const PilotError&) {
      // He is tried again until his time is up.
    }
    // The reference turns false once the trap is gone, and that is the sign of success.
    if (!trap) return note("trap pried");
  }
}

// Pushes the stick four ways and throws a Fault if none of them takes him more than 0.15 from
// where he began. Being caught or trapped on the way counts as no failure, since he is then held
// for another reason.
void RandomPlayer::checkThatHeCanMove() {
  constexpr float leastMove = 0.15f;
  const Object& player = house_->player();
  const Vec3 start = player.position();
  for (const Vec2 way : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
    pilot_.stick(way, 0.4f);
    if (glm::distance(player.position(), start) > leastMove || !house_->hindrance().empty()) return;
  }
  throw Fault(fmt::format("he is wedged at ({:.1f}, {:.1f}, {:.1f})", start.x, start.y, start.z));
}

void RandomPlayer::letThemOversleep() {
  // Setting the hour also tells noteProgress to wake them and lookOn to inform the inspector. A
  // determined player gets 1000 seconds, others 30 to 200; the end of the day wakes them sooner.
  enemiesWakeAt_ = pilot_.engine().clock().time + (determined_ ? 1000 : random_.between(30.0f, 200.0f));
  for (EnemyAIVetla* enemy : house_->enemies()) enemy->setEnabled(false);
}

// Blindly: into corners, off edges and, with a hop, onto the furniture.
void RandomPlayer::stagger() {
  for (int legs = random_.between(1, 8); legs > 0; --legs) {
    // Asked again for each leg, because the stick may vanish on the way, for instance when he is
    // caught.
    const std::optional<Rect> stick = pilot_.engine().input().controls().stickRect();
    if (!stick) return;
    // Forward is favoured, from -0.5 to 1, or he would mostly stagger on the spot.
    const Vec2 way{random_.between(-1.0f, 1.0f), random_.between(-0.5f, 1.0f)};
    if (chance(0.2f)) tapFirstShowing({"PlayerHukarSigButton"});
    if (chance(0.4f)) {
      // A short touch and then a long one at the same point make the hop. On a stick 200 wide, a
      // sideways 0.5 lands 50 from the centre.
      pilot_.tapAt(stick->center() + way * stick->size() / 2.0f, 0.1f);
      pilot_.tapAt(stick->center() + way * stick->size() / 2.0f, 1);
    } else {
      pilot_.stick(way, random_.between(0.2f, 2.0f));
    }
  }
}

void RandomPlayer::visitRoom() {
  Object& room = *random_.oneOf(activeObjects(pilot_.scene(), [](const Object& it) { return it.find<Room>(); }));
  pilot_.walker().walkTo(room);
  note("room reached");
}

// Of a few things he takes the nearest, or he would spend all his days on the stairs.
void RandomPlayer::meddle() {
  const std::vector<Object*> things = activeObjects(pilot_.scene(), isOfInterest);
  Object* nearest = random_.oneOf(things);
  // Takes the nearest of 1 to 11 draws: with no more draws any thing may be chosen, with ten it is
  // likely to be close by.
  for (int more = random_.between(0, 10); more > 0; --more)
    nearest = std::ranges::min(nearest, random_.oneOf(things), {},
                               [&](const Object* thing) { return thing->distanceTo(house_->player()); });
  pressAllOn(nearest);
}

void RandomPlayer::runErrand() {
  const ItemUse errand = random_.oneOf(itemUses);
  // The target may be given as a tag or as a name, and the tag is tried first. It is looked up
  // before the item is fetched, so no item is moved for a target that isn't there.
  Ref<Object> target = pilot_.scene().findWithTag(errand.target);
  if (!target) target = pilot_.scene().find(errand.target);
  if (!target || !fetch(errand.item)) return;
  pressAllOn(target);
  note("errand run");
  if (errand.item == "teddy" || chance(0.3f)) tapFirstShowing({"DropButton"});
}

void RandomPlayer::shoot() {
  const bool gun = pilot_.scene().findWithTag("shotgun") || house_->hand().haveoldShotgun;
  if (!fetch(gun ? "shotgun" : "armborst")) return;
  // The result is ignored on purpose of the flow: without ammunition he still takes aim, and no
  // shot is noted unless a button shows.
  fetch(gun ? "ammo" : "arrow");
  const Object& enemy = house_->enemies()[random_.between(0, 1)]->object();
  const float range = random_.between(4.0f, 12.0f);
  comeNear(enemy, range);
  // Aims 2 above the enemy's own position, not at it.
  pilot_.face(enemy.position() + worldUp * 2.0f);
  if (tapFirstShowing({"ShootButton", "ArrowButton"})) note("shot fired");
  pilot_.wait(1);
  // Both are looked at, whichever he aimed for.
  for (const EnemyAIVetla* either : house_->enemies())
    if (either->knockedOut()) note("enemy hit");
}

Ref<Object> RandomPlayer::randomHidingPlace() {
  return random_.oneOf(activeObjects(pilot_.scene(), [](const Object& it) { return it.name() == "Beside"; }));
}

void RandomPlayer::hide() {
  approach(randomHidingPlace());
  for (const Object* button : showingButtons(pilot_)) {
    if (!button->find<HideToggle>()) continue;
    if (chance(0.5f)) tapFirstShowing({"DropButton"});
    pilot_.tap(button->path());
    note("hidden");
    // He is left inside. The next turn in the house finds him hindered, and tryToGetFree brings
    // him out.
    return pilot_.wait(random_.between(0.0f, 40.0f));
  }
}

void RandomPlayer::teaseHer() {
  comeNear(house_->enemies()[random_.between(0, 1)]->object(), 9);
  chance(0.7f) ? hide() : visitRoom();
}

void RandomPlayer::drop() {
  // One kind is drawn for the whole whim, so the same sort of thing is taken up and dropped again,
  // up to six times.
  const std::string_view tag = itemKinds()[random_.between(0, int(itemKinds().size()) - 1)].tag;
  for (int drops = random_.between(1, 6); drops > 0 && fetch(tag); --drops) {
    chance(0.3f) ? meddle() : stagger();
    // Meddling may have changed what he holds, or emptied his hand, so both are checked before the
    // drop.
    if (!house_->hand().held() || house_->hand().held()->tag != tag || !tapFirstShowing({"DropButton"})) return;
    note("item dropped");
    pilot_.wait(random_.oneOf<float>({0, 3, 3, 3}));
  }
}

// The enemy hears it, so this is also how he comes to be found beside a hiding place with a trap on his leg.
void RandomPlayer::stepInTrap() {
  if (chance(0.5f)) approach(randomHidingPlace());
  // Placed at his feet after the walk, just above the ground, so that it is under him wherever he
  // ended up.
  pilot_.scene().place(house_->enemies()[0]->bearTrap,
                       house_->player().get<CharacterController>().feet() + worldUp * 0.1f, noRotation);
  pilot_.wait(1);
  if (pilot_.scene().findWithTag(sprungTrapTag)) note("trapped");
  // Each fidget leaves its touch rate behind, so after at least one round the last wait has stray
  // touches at that rate too.
  for (int rounds = random_.between(0, 3); rounds > 0; --rounds) {
    fidget();
    letGo();
    tapFirstShowing({"AdvertClose", "ResumeButton"});
  }
  pilot_.wait(random_.between(0.0f, 30.0f));
}

// The Escapist is a temporary and the usual limit applies, so a long escape is made in turns of at
// most 90 seconds, each with a new Escapist.
void RandomPlayer::playToWin() { Escapist(pilot_).escape(); }

// Returns whether he holds such an item in the end. If he has it already, nothing is moved; if the
// scene has none, the answer is false.
bool RandomPlayer::fetch(std::string_view tag) {
  const pickUp& hand = house_->hand();
  const auto holdsIt = [&] { return hand.held() && hand.held()->tag == tag; };
  const Ref<Object> item = pilot_.scene().findWithTag(tag);
  if (holdsIt() || !item) return holdsIt();

  const Vec3 home = item->position();
  // Mostly the item comes to him, at the point where his hand drops things. In the other 15 in 100
  // he walks to it.
  const bool brought = chance(0.85f);
  if (brought)
    item->setPosition(hand.dropPoint->position());
  else
    approach(item);
  pilot_.face(*item);
  tapFirstShowing({"PickUpButton"});
  // Something without a body of its own, a dart from the cabinet say, would hang where it was brought, in his way and
  // within his reach, where nothing in the game can put it. What he did not take goes back.
  if (brought && item && !holdsIt() && !item->find<RigidBody>()) {
    if (talkative) log::info("  {} put back", item->path());
    item->setPosition(home);
  }
  return holdsIt();
}

void RandomPlayer::approach(const Ref<Object>& thing) {
  if (talkative) log::info("  to {}", thing->path());
  pilot_.walker().walkTo(*thing);
}

// She moves too, so the walk ends as soon as they are near, wherever that is.
void RandomPlayer::comeNear(const Object& enemy, float range) {
  const Object& player = house_->player();
  struct Met {};
  // Throwing from the callback is the way out of a walk in progress. A height difference of 3 or
  // more doesn't count as near, so an enemy on another floor doesn't end it.
  pilot_.afterFrame = [&] {
    if (enemy.distanceTo(player) < range && std::abs(enemy.position().y - player.position().y) < 3) throw Met();
  };
  try {
    // Each leg heads for where the enemy is when it starts. After three he gives up silently, so
    // callers can't rely on being in range.
    for (int legs = 0; legs < 3; ++legs) pilot_.walker().walkTo(enemy.position(), 3);
  } catch (const Met&) {
  }
  // The callback refers to locals here, so it must go before they do. The walk may have been
  // broken off with a finger still on the stick, hence the lift.
  pilot_.afterFrame = nullptr;
  pilot_.liftFingers();
}

void RandomPlayer::pressAllOn(const Ref<Object>& thing) {
  approach(thing);
  pilot_.face(*thing);
  note("thing reached");
  for (int rounds = random_.between(1, 3); rounds > 0; --rounds) {
    // Each name goes in a call of its own; a single list would stop at the first button showing,
    // and an opened door or placed item would wait for another round.
    for (const std::string_view button : {"PickUpButton", "OpenDoorButton", "PlaceButton"}) tapFirstShowing({button});
    if (pilot_.showing("BrunnsVevButton")) pilot_.tap("BrunnsVevButton", random_.between(1.0f, 12.0f));
    pilot_.wait(random_.between(0.0f, 1.2f));
  }
}

}  // namespace vetla
