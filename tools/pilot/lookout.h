#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pilot/floor_grid.h"
#include "pilot/pilot.h"
#include "pilot/route_planner.h"
#include "pilot/senses.h"

namespace vetla {

class Armoury;
class EnemyAIVetla;
class Room;

/// Keeps the scripted player out of the enemies' reach and out of their sight, as far as he knows where they are: what
/// he has seen and heard of them (`Senses`). He goes only where he would be before them and unseen, and gives ground
/// while there is no such way to where he is going.
class Lookout {
 public:
  Lookout(Pilot& pilot, Armoury& armoury) : pilot_(pilot), armoury_(armoury), waysRound_(pilot.scene()) {}

  /// Whether he knows of an enemy up and about, and he is where she can come.
  bool atRisk();
  /// Whether he must drop what he is doing.
  bool inDanger();
  /// Takes him to within a few steps of the thing, by a way and at a time that are safe, or as far as the enemies can
  /// go. False if he has tired of waiting for such a time.
  bool sneakUpTo(Object& thing);
  /// How far he would walk from one point of the floor to another; infinity if there is no way.
  float walkBetween(Vec3 from, Vec3 to);
  /// Whether he can get there now by a way that is safe, as far as he knows.
  bool canSafelyReach(Vec3 point);
  /// He has made a noise there to call them.
  void expectThemAt(Vec3 noise);
  /// Where he called them, for as long as they may still be on their way there or searching.
  std::optional<Vec3> noiseThatCalls();
  /// Whether one who hunts him would run nearly as fast as he does: then once she has seen him, he seldom loses her.
  bool huntIsLost();
  /// Whether one who hunts him runs faster than he does, as on extrem: there whatever calls them finds him unless he is
  /// hidden or far off by the time they come.
  bool outpacesHim();
  /// Whether he may work that thing if it makes a noise: where a hunt is lost, only with a bed, a coffin or a crawl
  /// space near enough to reach before they come, or while he knows both of them to be far off. It makes one if it is
  /// `loud`, or if something beside it clatters.
  bool mayMakeANoiseAt(Object& thing, bool loud = false);
  /// A creaking board, such as those just inside the doors on extrem, that he can't walk round on his way there.
  struct Board {
    Vec3 at;      ///< Its middle.
    Vec3 waitAt;  ///< A little short of it on his way.
    float ahead;  ///< How far he walks to it.
  };
  /// Where a hunt is lost, the first board on his way there that he should not cross yet: its creak would call them
  /// both at a run to where he will be, so he waits before it while he has lately seen or heard one of them near it,
  /// until her steps have passed and faded, or he has waited long enough.
  std::optional<Board> boardToWaitAt(Object& thing);
  /// He waits for a glance before the board, crouching where he stands, or walks on to the place to wait.
  void waitBefore(const Board& board);
  /// Whether either of them is awake in the house to hear him.
  bool anyoneAbout();
  /// Whether he has just seen her, or heard her steps or her voice, near enough for her to see him, and she is not
  /// after him: then he crouches where he stands still.
  bool sheIsNear();
  /// Whether he should stay where he hides: he has lately heard or seen one of them near, or she comes to a noise.
  bool betterStayHidden();
  /// Where she hunts nearly as fast as he runs, but not as fast: whether he has lately heard her steps or seen her near
  /// enough that, coming out, he would step into her sight on her rounds and not get away. Then he stays hidden for as
  /// long as that lasts, however long he has waited already. At a waypoint she stands silent for 10 s: by default he
  /// keeps her in mind for a little longer.
  bool hearsHerClose(float lately = 12);
  /// Where she hunts nearly at his pace but not at it, as on normal: there he outwaits her rounds in hiding, and the
  /// care that pays where she is faster or slower (the cartons, the crawl space after a noise of his, the ways of those
  /// running to it, the blade's crash, no way across her trap while she hunts him) costs him more days than it saves.
  bool outwaitsHerRounds();
  /// Whether he is in a crawl space, where she can neither see him come nor reach him.
  bool inHole();
  /// In a crawl space that he fled into, he keeps still while she hunts him and until he has heard nothing of them for
  /// a while. False once he need not, or has waited long enough.
  bool waitInHole();
  /// He has stayed hidden for as long as a search lasts, and hears her still: she is about her rounds, not after him.
  void waitedOutASearch();
  /// A day begins; `caught` if the one before ended with her catching him.
  void dayBegins(bool caught);

  /// A place to hide beside, and the button that takes him in.
  struct Hide {
    Ref<Object> beside;
    std::string_view button;
  };

 private:
  using Cell = FloorGrid::Cell;

  struct Threat {
    std::vector<float> distanceTo;  ///< By cell, as she would walk.
    float speed;
    float seconds;  ///< How far ahead it is worth looking.
    Vec3 eye;
    std::vector<Vec3> laterEyes;            ///< Where else she will look from, on her way.
    std::optional<Vec3> facing;             ///< Unless he can't tell.
    mutable std::vector<signed char> sees;  ///< By cell, once asked: 1 if she would see him there, 0 if not.
    bool awaited = false;                   ///< She is not there yet, but will be.
    bool coming = false;                    ///< She is on her way there now, and looks ahead of her as she runs.
    std::vector<float> laterEyesAhead;      ///< How far she has yet to run to each of `laterEyes`, if he knows.
  };

  /// Those that he has lately seen or heard, by what he made of them. After 20 s she is out of earshot, or he would
  /// have heard her go, or she has stood still for longer than she does.
  std::vector<std::pair<const EnemyAIVetla*, Impression>> enemiesAbout(float memorySeconds = 20);

  void learnTheHouse();
  /// Whether one who hunts him would run at least as fast as he does.
  bool runsAtHisPace();
  /// Where she hunts nearly at his pace but not at it: he has listened for her for a while and heard nothing of her.
  bool outOfEarshot(const std::optional<Impression>& impression);
  /// Where he stood to go into the place he hides in, if he hides.
  std::optional<Vec3> whereHeHides();
  /// Whether one who hunts him runs just as fast as he does, no faster: once she has seen him, he can neither get away
  /// nor lose her for long, and the days are long enough to wait for her to pass.
  bool keepsHisPace();
  /// Where she set off after him on an earlier day that she ended, at about this time of the day: her rounds are the
  /// same from one morning to the next, until he comes into them.
  std::vector<Vec3> ambushesDue();
  /// Whether one who runs nearly as fast as he does is hunting him.
  bool closeChase();
  /// Whether he can walk through the doorway there from one room into the other.
  bool leadsThrough(const Room& from, const Room& to, Vec3 sill);
  void takeStock();
  void markDelays();
  Threat threatFrom(const EnemyAIVetla& enemy, const Impression& impression);
  /// Where she will look from as she walks on along her rounds.
  std::vector<Vec3> eyesAhead(Vec3 feet, Vec3 facing);
  /// One who stands there and looks about her, as she will where a noise called her.
  Threat searcherAt(Vec3 feet);
  /// Those whom a noise calls from where he does not know, on the last of their ways to it.
  std::optional<Threat> comingFromAfar(Vec3 noise);
  /// One who may come upon him there at any moment, as she did on an earlier day.
  Threat expectedAt(Vec3 feet);
  /// One whom a noise calls, on what is left of her way to it, if she is not there yet.
  std::optional<Threat> comingTo(Vec3 noise, const EnemyAIVetla& enemy, const Impression& impression);
  /// One who runs to a noise by `ahead`, seen from `eye` and then from `laterEyes`, which lie so far along her way
  /// past where she is, if that is known.
  Threat runningAlong(const std::vector<FloorGrid::Start>& ahead, Vec3 eye, std::vector<Vec3> laterEyes, bool coming,
                      std::vector<float> laterEyesAhead = {});
  Cell floorBelow(Vec3 noise);
  /// Who could be anywhere near her, and how far she can go from there.
  std::vector<FloorGrid::Start> reachFrom(Vec3 feet, float guess);
  bool inSight(const Threat& threat, Cell cell) const;
  /// How far out of their reach he would be on that cell, so long from now; with `withSight`, less than
  /// nothing where one of them would see him, and counting those who are yet to come.
  float leeway(Cell cell, float seconds, bool withSight = true) const;
  Cell lastCellOnTheWayTo(Object& thing);
  FloorGrid::Distances safeWays(Cell from);
  /// Whether one of them would see him on his way to `goal`.
  bool seenOnTheWay(const FloorGrid::Distances& ways, Cell goal) const;
  Cell bestRefuge(const FloorGrid::Distances& ways, Cell from);
  /// By cell: whether one who runs to a noise would see him on his way there, from where she will be as he passes.
  std::vector<bool> seenByThoseComing(const FloorGrid::Distances& ways);
  /// One that he can reach unseen before they come: once she has followed him to it, she looks inside. While she
  /// hunts him, one that she would not come to before she gives him up.
  std::optional<Hide> hidingPlaceNear(const FloorGrid::Distances& ways, float farthest = 14);
  /// Right after a noise of his that calls them, he hides if he can. True if he went in.
  bool hideFromTheirComing(const FloorGrid::Distances& ways);
  /// False if it came to nothing.
  bool hideIn(const Hide& place, const FloorGrid::Distances& ways);
  bool onHisRounds();
  /// While she hunts him, he makes for a crawl space whose mouth he reaches before her. True if he got in.
  bool fleeIntoHole();
  /// Into the crawl space whose mouth he reaches before them, within that walk of it. True if he got in.
  bool crawlIntoHole(float farthest);
  /// Along the lattice. Where she outpaces him, he cuts no corner across a board or what would tip over, and where the
  /// way crosses one close ahead, or he stands on one, he takes the planned way past it if that is not much longer.
  void runToward(Cell cell, const FloorGrid::Distances& ways);
  /// Whether the step between two neighbouring cells would tread on a board or on what would tip over.
  bool stepIsNoisy(Cell from, Cell to);
  /// While one of them follows him through a doorway, he shuts its door in her face. True if he did.
  bool shutDoorBehindHim();
  Vec3 feet();

  Pilot& pilot_;
  Armoury& armoury_;
  /// Plans the ways round what the lattice's way treads on, on a floor of its own: the floor that the lattice follows
  /// stays as it is.
  RoutePlanner waysRound_;
  std::optional<FloorGrid> grid_;
  std::vector<float> depths_;  ///< By cell: how far it is from the nearest doorway that he can walk through.
  std::vector<Cell> noisyCells_;
  std::vector<Footprint> noisyZones_;  ///< What the steps below were found to tread on or not.
  /// By cell, for each of the eight steps from it: a bit if it has been looked at, and a bit if it is noisy.
  std::vector<std::uint16_t> noisySteps_;
  std::vector<FloorGrid::Distances> rounds_;  ///< The ways to each of her waypoints.
  std::vector<Threat> threats_;
  std::vector<float> delays_;  ///< By cell: what a closed door, a bear trap or a noise costs him, in units of walking.
  double nextLook_ = 0;
  std::vector<std::pair<Ref<Object>, double>> doorsShut_;  ///< And when.
  float sightRange_ = 0, lowSightRange_ = 0;
  Cell here_ = FloorGrid::none;
  bool lowHere_ = false;  ///< Where he stands, he would stay crouching.
  bool wary_ = false;     ///< A hunt would be lost: wherever she is, she may be looking his way.
  std::optional<Impression> lure_;
  bool lureMeant_ = false;  ///< He made it to call them away.
  double lastMeantLure_ = -100, hidFrom_ = -1;
  bool fled_ = false;  ///< Into the crawl space where he is.
  double inHoleSince_ = -1, nextHoleLook_ = 0, crawledInFromNoise_ = -1000;
  Cell refuge_ = FloorGrid::none;  ///< The one he last ran for, and when.
  double refugeChosen_ = -1;
  double searchWaitedOut_ = -1;
  double lastSeenByHer_ = -1;  ///< As far as he can tell, by one who hunts him.
  struct Ambush {
    Vec3 her;
    double intoTheDay;  ///< Seconds.
  };
  std::vector<Ambush> ambushes_;
  double dayBegan_ = 0;
  std::optional<Vec3> boardWaitedAt_;
  double boardWaitSince_ = -1;
  std::optional<Vec3> boardCleared_;  ///< He may cross it, until then.
  double boardClearedUntil_ = -1;
};

}  // namespace vetla
