#include "bench/tour.h"

#include <algorithm>
#include <deque>

#include "bench/floor.h"
#include "bench/stopwatch.h"
#include "platform/render/camera.h"
#include "platform/render/room.h"

namespace vetla {
namespace {

constexpr int viewsPerRoom = 16;
constexpr float eyeHeight = 2.8f;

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

TourFrame timeFrame(Pilot& pilot, const Room& room, const Ray& view, const std::vector<Object*>& posing) {
  const Stopwatch stopwatch;
  pilot.runFrame();
  Graphics& graphics = pilot.engine().graphics();
  if (!graphics.mainCamera()) throw PilotError("the house has no camera");

  std::deque<Borrowed> borrowed;
  borrowed.emplace_back(graphics.mainCamera()->object(), view.origin, view.direction);
  Vec3 spot{-1, -eyeHeight, 4};
  for (Object* enemy : posing) {
    borrowed.emplace_back(*enemy, view.origin + lookRotation(view.direction) * spot, -view.direction);
    spot += Vec3(2, 0, 1);
  }
  pilot.draw();
  glFinish();
  return {room.object().name(), stopwatch.milliseconds(), stopwatch.cpuMilliseconds(), graphics.counts()};
}

template <class T>
std::vector<T*> allActive(Scene& scene) {
  std::vector<T*> all;
  for (const Object* object : scene.allObjects())
    if (T* found = object->active() ? object->find<T>() : nullptr) all.push_back(found);
  return all;
}

}  // namespace

Tour tourRooms(Pilot& pilot, const std::vector<Object*>& enemies) {
  Tour tour;
  Floor floor;
  const auto goRound = [&] {
    for (const Room* room : allActive<Room>(pilot.scene()))
      for (int view = 0; view < viewsPerRoom; ++view) {
        const auto posing = view % 4 == 0 ? enemies : std::vector<Object*>();
        tour.frames.push_back(timeFrame(pilot, *room, viewIn(*room, view), posing));
        const Stopwatch stopwatch;
        floor.draw();
        glFinish();
        tour.floorMilliseconds.push_back(stopwatch.milliseconds());
      }
  };
  goRound();
  for (DoorLeaf* door : allActive<DoorLeaf>(pilot.scene())) door->setEnabled(false);
  goRound();
  if (tour.frames.empty()) throw PilotError("the house has no rooms");
  return tour;
}

}  // namespace vetla
