#include "bench/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>

#include "bench/floor.h"
#include "bench/stopwatch.h"
#include "enemy/vetla.h"
#include "items/item_kinds.h"
#include "platform/animation/animation.h"
#include "platform/assets/model.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/room.h"
#include "player/hiding_places.h"

namespace vetla {
namespace {

constexpr int viewsPerRoom = 16;
constexpr float eyeHeight = 2.8f;
/// How far ahead she stands, in turn: from catching him to across the largest room.
constexpr std::array herDistances{4.0f, 8.0f, 12.0f, 16.0f};

/// Puts an object somewhere for one picture, and back before the game notices.
class Borrowed {
 public:
  Borrowed(Object& object, Vec3 position, Vec3 forward)
      : object_(object), position_(object.localPosition()), rotation_(object.localRotation()) {
    object.setPosition(position);
    object.setRotation(lookRotation(forward));
  }
  Borrowed(const Borrowed&) = delete;
  ~Borrowed() {
    object_.setLocalPosition(position_);
    object_.setLocalRotation(rotation_);
  }

 private:
  Object& object_;
  Vec3 position_;
  Quat rotation_;
};

/// A view of a room, as the tour takes it.
struct RoomView {
  const Room* room;
  int number;
  bool throughDoors = false, posing = false;
  float herDistance = herDistances.front();
  Object* holding = nullptr;  ///< A model for his hand.

  std::string name() const {
    return fmt::format("{} {}{}{}{}", room->object().name(), number, throughDoors ? ", through the doors" : "",
                       posing ? fmt::format(", with her at {}", herDistance) : "",
                       holding ? ", holding " + holding->name() : "");
  }
};

/// A view that can be taken again, for as long as the tour lasts.
struct Shot {
  TourFrame frame;
  std::function<TourFrame()> take;
  std::optional<RoomView> inRoom;
};

/// From a ring around the middle of the room, looking across it.
Ray viewIn(const Room& room, int view) {
  constexpr float ringShare = 0.3f, lowRoomShare = 0.7f;
  const Bounds& space = *std::ranges::max_element(
      room.volumes, {}, [](const Bounds& volume) { return volume.size().x * volume.size().z; });
  const Vec3 forward = fromAngles({0, 360.0f * float(view) / viewsPerRoom, 0}) * worldForward;
  Vec3 eye = space.center() - forward * space.size() * ringShare;
  eye.y = space.min.y + std::min(eyeHeight, space.size().y * lowRoomShare);
  return {eye, forward};
}

/// Leaves what runs after each frame, the sound mix, out of the frame's time, and does it once this is gone: a game
/// mixes on a thread of its own.
class Untimed {
 public:
  explicit Untimed(Pilot& pilot) : pilot_(pilot), afterFrame_(std::exchange(pilot.afterFrame, nullptr)) {}
  Untimed(const Untimed&) = delete;
  ~Untimed() {
    pilot_.afterFrame = afterFrame_;
    if (afterFrame_) afterFrame_();
  }

 private:
  Pilot& pilot_;
  std::function<void()> afterFrame_;
};

/// Runs a frame and draws it, with the camera where the view is and the enemies posing in front of it, the first at
/// `spot` in the view's own space and the next beside her.
TourFrame timeFrame(Pilot& pilot, Object& camera, const Ray& view, const std::vector<Object*>& posing, Vec3 spot) {
  const Untimed mixing(pilot);
  const Stopwatch stopwatch;
  pilot.runFrame();
  std::deque<Borrowed> borrowed;
  borrowed.emplace_back(camera, view.origin, view.direction);
  for (Object* enemy : posing) {
    borrowed.emplace_back(*enemy, view.origin + lookRotation(view.direction) * spot, -view.direction);
    spot += Vec3(2, 0, 1);
  }
  pilot.draw();
  glFinish();
  return {.milliseconds = stopwatch.milliseconds(),
          .cpuMilliseconds = stopwatch.cpuMilliseconds(),
          .mainThreadMilliseconds = stopwatch.threadMilliseconds(),
          .counts = pilot.engine().graphics().counts()};
}

Camera& mainCamera(Pilot& pilot) {
  Camera* camera = pilot.engine().graphics().mainCamera();
  if (!camera) throw PilotError("the house has no camera");
  return *camera;
}

template <class T>
std::vector<T*> allActive(Scene& scene) {
  std::vector<T*> all;
  for (const Object* object : scene.allObjects())
    if (T* found = object->active() ? object->find<T>() : nullptr) all.push_back(found);
  return all;
}

/// What he can hold, one model after another.
std::vector<Object*> handModels(Scene& scene) {
  std::vector<Object*> models;
  for (pickUp* slot : allActive<pickUp>(scene))
    for (const ItemKind& kind : itemKinds())
      if (Object* model = (slot->*kind.handModel).get()) models.push_back(model);
  return models;
}

/// A door leaf as it stands shut, and as far open as the game swings it: where the clip that moves it farthest from
/// its rest leaves it.
struct SwungLeaf {
  Object* leaf;
  Vec3 shutPosition, openPosition;
  Quat shutRotation, openRotation;
};

std::optional<SwungLeaf> swung(Object& leaf) {
  const Animation* clips = leaf.find<Animation>();
  const std::vector<Renderer*> parts = leaf.findAllBelow<Renderer>();
  if (!clips || parts.empty() || !parts.front()->mesh) return {};
  const Renderer& part = *parts.front();
  const Vec3 middle =
      glm::inverse(leaf.matrix()) * part.object().matrix() * Vec4((part.mesh->min + part.mesh->max) / 2.0f, 1);
  SwungLeaf pose{&leaf, leaf.localPosition(), leaf.localPosition(), leaf.localRotation(), leaf.localRotation()};
  float farthest = 0;
  for (const auto& [name, clip] : clips->clips) {
    const Vec3 at = clip.at.values.empty() ? Vec3(0) : clip.at.values.back();
    const Quat turn = fromAngles(clip.turn.values.empty() ? Vec3(0) : clip.turn.values.back());
    if (const float moved = glm::distance(at + turn * middle, middle); moved > farthest) {
      farthest = moved;
      pose.openPosition = pose.shutPosition + pose.shutRotation * at;
      pose.openRotation = pose.shutRotation * turn;
    }
  }
  if (farthest == 0) return {};
  return pose;
}

class Tourist {
 public:
  Tourist(Pilot& pilot, const std::vector<Object*>& enemies, std::filesystem::path shots)
      : pilot_(pilot), enemies_(enemies), shots_(std::move(shots)) {
    for (Object* object : pilot.scene().allObjects())
      if (const DoorLeaf* door = object->find<DoorLeaf>(); door && door->enabled() && door->shut())
        if (std::optional<SwungLeaf> leaf = swung(*object)) doors_.push_back(*leaf);
  }

  Tour tour() && {
    const std::vector<Object*> held = handModels(pilot_.scene());
    std::size_t nextHeld = 0;
    for (const bool throughDoors : {false, true})
      for (const Room* room : allActive<Room>(pilot_.scene()))
        for (int view = 0; view < viewsPerRoom; ++view) {
          Object* holding = view % 2 == 1 && !held.empty() ? held[nextHeld++ % held.size()] : nullptr;
          const float herDistance = herDistances[view / 4 % herDistances.size()];
          add(roomShot({room, view, throughDoors, view % 4 == 0, herDistance, holding}));
        }
    if (tour_.frames.empty()) throw PilotError("the house has no rooms");
    poseInHeaviestViews();
    seeThroughDoors(false);
    hide();
    findWorstView();
    beCaught();
    return std::move(tour_);
  }

 private:
  Shot roomShot(const RoomView& view) {
    auto take = [this, view] {
      seeThroughDoors(view.throughDoors);
      if (view.holding) view.holding->setActive(true);
      TourFrame frame = timeFrame(pilot_, mainCamera(pilot_).object(), viewIn(*view.room, view.number),
                                  view.posing ? enemies_ : std::vector<Object*>(), {-1, -eyeHeight, view.herDistance});
      if (view.holding) view.holding->setActive(false);
      frame.room = view.room->object().name();
      frame.view = view.name();
      return frame;
    };
    return {take(), take, view};
  }

  /// Every door swung open, as a player who looks through it has swung it, or all shut as the house begins.
  void seeThroughDoors(bool seeThrough) {
    for (const SwungLeaf& door : doors_) {
      door.leaf->setLocalPosition(seeThrough ? door.openPosition : door.shutPosition);
      door.leaf->setLocalRotation(seeThrough ? door.openRotation : door.shutRotation);
    }
  }

  void add(Shot shot) {
    tour_.frames.push_back(shot.frame);
    keepPicture();
    takes_.push_back(std::move(shot));
    timeFloor();
  }

  /// What the frame just timed left on the screen.
  void keepPicture() {
    if (shots_.empty()) return;
    const TourFrame& frame = tour_.frames.back();
    std::string name = fmt::format("{:03} {}", tour_.frames.size() - 1, frame.view);
    std::ranges::replace(name, ',', ' ');
    pilot_.engine().graphics().readScreen().writePng(shots_ / (name + ".png"));
  }

  void timeFloor() {
    const Stopwatch stopwatch;
    floor_.draw();
    glFinish();
    tour_.floorMilliseconds.push_back(stopwatch.milliseconds());
  }

  std::vector<const Shot*> slowest(std::size_t count, const std::function<bool(const Shot&)>& wanted) const {
    std::vector<const Shot*> found;
    for (const Shot& shot : takes_)
      if (wanted(shot)) found.push_back(&shot);
    std::ranges::sort(found, std::greater(), [](const Shot* shot) { return shot->frame.milliseconds; });
    found.resize(std::min(found.size(), count));
    return found;
  }

  /// She can stand in any view, and those that cost most without her cost most with her.
  void poseInHeaviestViews() {
    constexpr std::size_t views = 16;
    std::vector<RoomView> heaviest;
    std::size_t nextDistance = 0;
    for (const Shot* shot : slowest(views, [](const Shot& shot) { return shot.inRoom && !shot.inRoom->posing; }))
      heaviest.push_back(*shot->inRoom);
    for (RoomView view : heaviest) {
      view.posing = true;
      view.herDistance = herDistances[nextDistance++ % herDistances.size()];
      add(roomShot(view));
    }
  }

  /// From inside every hiding place, to either side and straight out, with her come to look.
  void hide() {
    for (const Object* object : pilot_.scene().allObjects())
      if (HideToggle* place = object->find<HideToggle>(); place && place->underBedCam && place->player)
        for (const float turn : {-40.0f, 0.0f, 40.0f}) add(hidingShot(*place, turn));
  }

  Shot hidingShot(HideToggle& place, float turn) {
    auto take = [this, &place, turn] {
      constexpr float herDistance = 3, deepest = 6;
      Object& eye = *place.underBedCam;
      std::vector<Object*> switchedOn;
      place.player->setActive(false);
      for (Object* above = &eye; above; above = above->parent())
        if (!above->activeSelf()) switchedOn.push_back(above);
      // The outermost first, so that each wakes inside a live parent.
      std::for_each(switchedOn.rbegin(), switchedOn.rend(), [](Object* object) { object->setActive(true); });

      Vec3 forward = eye.rotation() * worldForward;
      forward = glm::normalize(fromAngles({0, turn, 0}) * Vec3(forward.x, 0, forward.z));
      const Ray view{eye.position(), forward};
      const std::optional<RayHit> ground = pilot_.engine().physics().raycastScenery({view.origin, -worldUp}, deepest);
      TourFrame frame =
          timeFrame(pilot_, eye, view, {enemies_.front()}, {0, ground ? -ground->distance : 0.0f, herDistance});

      for (Object* object : switchedOn) object->setActive(false);
      place.player->setActive(true);
      frame.room = "hiding";
      frame.view = fmt::format("hiding in {}, turned {}", place.object().name(), turn);
      return frame;
    };
    return {take(), take};
  }

  /// Takes the slowest views again, to tell a heavy view from a frame that the machine held up.
  void findWorstView() {
    constexpr std::size_t candidates = 12;
    constexpr int takes = 5;
    for (const Shot* shot : slowest(candidates, [](const Shot&) { return true; })) {
      std::vector<TourFrame> times{shot->frame};
      while (int(times.size()) < takes) times.push_back(shot->take());
      std::ranges::sort(times, {}, &TourFrame::milliseconds);
      if (const TourFrame& middle = times[takes / 2]; middle.milliseconds > tour_.worstView.milliseconds)
        tour_.worstView = middle;
    }
    seeThroughDoors(false);
  }

  /// She catches him where he stands, and the next day wakes him in bed.
  void beCaught() {
    constexpr float herDistance = 3, longestCapture = 20, longestNight = 40;
    auto& hunter = enemies_.front()->get<EnemyAIVetla>();
    const Vec3 forward = mainCamera(pilot_).object().rotation() * worldForward;
    const Vec3 ahead = glm::normalize(Vec3(forward.x, 0, forward.z));
    hunter.object().setPosition(pilot_.object("Player").position() + ahead * herDistance);
    hunter.object().setRotation(lookRotation(-ahead));
    if (!watch(
            "capture", [&] { return hunter.playerGetCaught; }, longestCapture))
      throw PilotError("she did not catch him");
    watch(
        "capture", [&] { return !hunter.live(); }, longestCapture);
    const auto awake = [&] {
      return std::ranges::all_of(enemies_, [](Object* enemy) { return enemy->get<EnemyAIVetla>().live(); });
    };
    if (!watch("wake-up", awake, longestNight)) throw PilotError("the next day did not wake them");
  }

  /// Plays on, timing every few frames. False if the time ran out first.
  bool watch(const std::string& what, const std::function<bool()>& done, float longestSeconds) {
    constexpr int framesPerSecond = 60, drawnEvery = 4;
    for (int frame = 0; frame < longestSeconds * framesPerSecond; ++frame) {
      if (done()) return true;
      if (frame % drawnEvery != 0) {
        pilot_.runFrame();
        continue;
      }
      {
        const Untimed mixing(pilot_);
        const Stopwatch stopwatch;
        pilot_.runFrame();
        pilot_.draw();
        glFinish();
        tour_.frames.push_back({what, fmt::format("{}, frame {}", what, frame), stopwatch.milliseconds(),
                                stopwatch.cpuMilliseconds(), stopwatch.threadMilliseconds(),
                                pilot_.engine().graphics().counts()});
      }
      keepPicture();
      timeFloor();
    }
    return done();
  }

  Pilot& pilot_;
  const std::vector<Object*>& enemies_;
  Floor floor_;
  std::vector<SwungLeaf> doors_;
  std::filesystem::path shots_;
  Tour tour_;
  std::deque<Shot> takes_;
};

}  // namespace

Tour tourRooms(Pilot& pilot, const std::vector<Object*>& enemies, const std::filesystem::path& shots) {
  if (!shots.empty()) std::filesystem::create_directories(shots);
  return Tourist(pilot, enemies, shots).tour();
}

}  // namespace vetla
