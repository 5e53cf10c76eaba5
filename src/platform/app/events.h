#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/input/desktop.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct _SDL_Sensor;

namespace vetla {

class Engine;
class Window;

/// Passes what happens to the window on to the engine.
class Events {
 public:
  Events(Window& window, Engine& engine);
  ~Events();

  void poll();
  /// Minimised, or behind another application on a phone.
  bool inBackground() const { return inBackground_; }

 private:
  void handle(const SDL_Event& event);
  void handleWindow(int what);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void setInBackground(bool inBackground);
  Vec2 toPixels(int x, int y) const;

  Window& window_;
  Engine& engine_;
  Desktop desktop_;
  std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer_;
  std::map<std::int64_t, int> fingerIds_;
  int nextFingerId_ = 0;
  bool inBackground_ = false;
};

}  // namespace vetla
