#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "platform/scene/math.h"

namespace vetla {

class Adverts;
class Animations;
class Assets;
class Audio;
class DeviceCamera;
class Graphics;
class Gui;
class Input;
class Navigation;
class Net;
class Physics;
class Scene;
class Settings;

enum class SoundOutput {
  none,      ///< Sounds keep their time but are not mixed.
  speakers,  ///< The same as `none` where there is no sound device.
  loopback,  ///< Mixed on request, by `Audio::mix`.
};

enum class Orientation { landscapeLeft, portrait };

/// What the program, or a test, hands to the engine.
struct Host {
  std::filesystem::path root;        ///< Holds content/ and assets/.
  std::filesystem::path dataFolder;  ///< Empty: nothing is kept.
  std::uint32_t seed = 1;
  Vec2 screenSize{1280, 720};  ///< Of the whole window.
  SoundOutput sound = SoundOutput::none;
  std::string configUrl;  ///< Empty: the address in content/.
  std::function<void(const std::string& address)> openLink;
  std::function<bool()> hasNetwork;   ///< Empty: the machine is asked.
  std::function<double()> wallClock;  ///< Seconds since 1970 began, in UTC. Empty: the machine's clock.
  float downloadSeconds = 20;         ///< A download that takes longer has failed.
  std::string installer;              ///< The package name of the store that installed the game, if one did.
  std::function<std::vector<std::shared_ptr<DeviceCamera>>()> cameras;  ///< Empty: there are none.
};

/// One run of the game: the platform's modules, and the order in which a frame calls them.
class Engine {
 public:
  explicit Engine(Host host);
  ~Engine();

  /// Everything but drawing.
  void runFrame(float realSeconds);
  /// Needs a Window, which must outlive the engine.
  void draw();
  void goToBackground();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  const Host& host() const { return host_; }
  Vec2 windowSize() const { return host_.screenSize; }
  void setWindowSize(Vec2 pixels) { host_.screenSize = pixels; }
  Orientation orientation() const { return orientation_; }
  void setOrientation(Orientation orientation) { orientation_ = orientation; }
  /// The part of the window that the game draws on and counts its pixels from. It is all of it, unless the game is in
  /// portrait and the window has not turned: then it is an upright picture in the middle.
  Rect screen() const;
  Vec2 screenSize() const { return screen().size(); }

  /// Seconds since 1970 began, in UTC.
  double wallClock() const;

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Assets& assets() { return *assets_; }
  Settings& settings() { return *settings_; }
  Input& input() { return *input_; }
  Physics& physics() { return *physics_; }
  Navigation& navigation() { return *navigation_; }
  Animations& animations() { return *animations_; }
  Audio& audio() { return *audio_; }
  Graphics& graphics() { return *graphics_; }
  Gui& gui() { return *gui_; }
  Net& net() { return *net_; }
  Adverts& adverts() { return *adverts_; }
  Scene& scene() { return *scene_; }

  /// The one `T` of this run: where a component keeps what must outlive its scene, in place of a static variable.
  template <class T>
  T& lasting() {
    std::shared_ptr<void>& slot = lasting_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  void runPhysicsSteps();

  Host host_;
  Clock clock_;
  Random random_;
  Orientation orientation_ = Orientation::landscapeLeft;
  double unsteppedTime_ = 0;
  bool quitRequested_ = false;
  std::map<std::type_index, std::shared_ptr<void>> lasting_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Navigation> navigation_;
  std::unique_ptr<Animations> animations_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Gui> gui_;
  std::unique_ptr<Net> net_;
  std::unique_ptr<Adverts> adverts_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace vetla
