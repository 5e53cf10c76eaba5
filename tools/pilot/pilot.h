#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/app/engine.h"
#include "platform/scene/scene.h"

namespace vetla {

class Senses;
class Walker;
class Window;

/// The pilot was asked for something that a player could not do now.
struct PilotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Runs the game on a stepped clock and plays it as a person would: by touches only.
class Pilot {
 public:
  explicit Pilot(Host host, int framesPerSecond = 60);
  ~Pilot();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  /// By name or path, active or not.
  Object& object(std::string_view path);

  /// Called after each frame, whatever he is in the middle of. It may throw; then lift his fingers.
  std::function<void()> afterFrame;
  /// The same, and before it, for someone who watches over whoever is playing.
  std::function<void()> onlooker;

  void runFrame();
  float frameSeconds() const { return frameTime_; }
  void wait(float seconds);
  /// False if the time ran out first.
  bool waitUntil(const std::function<bool()>& done, float longestSeconds);

  /// Whether the object's picture or widget is on the screen.
  bool showing(std::string_view path);
  void tap(std::string_view path, float seconds = 0);
  void tapAt(Vec2 pixel, float seconds = 0);
  /// Puts a thumb on the stick, or moves it there, so that the axes read `deflection`. It stays until released.
  void holdStick(Vec2 deflection);
  void releaseStick();
  void stick(Vec2 deflection, float seconds);
  /// Swipes so that the next frame turns the view toward `point`. True once it is there.
  bool lookToward(Vec3 point);
  void face(Vec3 point);
  /// Aims at the middle of its collider, or else at its origin.
  void face(const Object& target);
  void releaseLook();
  void liftFingers();
  /// His legs and his knowledge of the house.
  Walker& walker() { return *walker_; }
  /// His eyes and ears, which take note of the enemies after every frame from the first time that they are asked.
  Senses& senses();

  /// Draws the frame and waits for the driver to finish it, opening an unseen window if there is none yet.
  void draw();
  void saveShot(const std::filesystem::path& file);

 private:
  void swipe(Vec2 pixels);

  float frameTime_;
  bool onStick_ = false, tapping_ = false;
  double lastStickTouch_ = -1;
  std::optional<Vec2> lookFinger_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Walker> walker_;
  std::unique_ptr<Senses> senses_;
};

}  // namespace vetla
