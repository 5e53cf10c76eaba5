/*
 * Drains SDL's event queue and passes what it holds to the engine, its input and the desktop
 * controls. poll() tells the engine the window's size, sends the waiting events through handle(),
 * then settles mouse capture and reads the accelerometer. Keys and mouse go to desktop_, while
 * fingers on a touchscreen go to the engine's input under ids given out here. Positions reach both
 * as pixels counted upwards from the corner of the engine's screen. Losing focus or going to the
 * background releases what is held down.
 */
#include "platform/app/events.h"

#include <SDL.h>

#include <utility>

#include "platform/app/engine.h"
#include "platform/app/window.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace vetla {
namespace {

SDL_Sensor* openAccelerometer() {
  // Null when sensors can't be started or none is an accelerometer. poll() then leaves the
  // acceleration alone, and the unique_ptr does not call its deleter on null.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  return nullptr;
}

/// Walking goes by where the keys lie; a button's key goes by what is printed on it.
std::string keyName(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_S:
    // On a French keyboard the key printed Z lies where W is on an American one, so it gives "W"
    // here.
    case SDL_SCANCODE_D: return SDL_GetScancodeName(key.scancode);
    case SDL_SCANCODE_ESCAPE:
    // The back button of a phone does what Esc does.
    case SDL_SCANCODE_AC_BACK: return "Esc";
    default: return SDL_GetKeyName(key.sym);
  }
}

}  // namespace

Events::Events(Window& window, Engine& engine)
    : window_(window), engine_(engine), desktop_(engine), accelerometer_(openAccelerometer(), &SDL_SensorClose) {
  SDL_StopTextInput();
}

Events::~Events() = default;

void Events::poll() {
  // Goes first, so that the engine knows the present size before an event with a position reaches
  // it.
  engine_.setWindowSize(window_.pixelSize());
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

  const bool capture = desktop_.capturesMouse() && window_.hasFocus();
  // Compared with SDL's own state rather than a remembered one, so the mode is set just when it
  // differs.
  if (capture != bool(SDL_GetRelativeMouseMode())) SDL_SetRelativeMouseMode(SDL_bool(capture));

  // The sensor measures the push that holds the phone up; the game wants the pull on it, in g.
  if (Vec3 push; accelerometer_ && SDL_SensorGetData(accelerometer_.get(), &push.x, 3) == 0)
    engine_.input().acceleration = -push / SDL_STANDARD_GRAVITY;
}

void Events::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine_.requestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
    case SDL_WINDOWEVENT: return handleWindow(event.window.event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    // The last device used decides: a key turns this on and a finger on the screen turns it off.
    case SDL_KEYDOWN: engine_.gui().showsKeys = true; return desktop_.keyDown(keyName(event.key.keysym));
    case SDL_KEYUP: return desktop_.keyUp(keyName(event.key.keysym));
    case SDL_MOUSEMOTION: {
      // SDL counts y downwards and the game upwards, hence the minus. Without focus the pointer
      // still moves, but with no change to turn by.
      const Vec2 change = window_.hasFocus() ? Vec2(event.motion.xrel, -event.motion.yrel) : Vec2(0);
      return desktop_.mouseMove(toPixels(event.motion.x, event.motion.y), change);
    }
    case SDL_MOUSEBUTTONDOWN:
      // The pointer is brought to the click before the press, in case no motion came first. The
      // change is zero because this is no movement.
      desktop_.mouseMove(toPixels(event.button.x, event.button.y), Vec2(0));
      if (event.button.button == SDL_BUTTON_LEFT) desktop_.mouseDown();
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) desktop_.mouseUp();
      return;
    case SDL_MOUSEWHEEL: return desktop_.mouseWheel(event.wheel.preciseY);
    default: return;
  }
}

void Events::handleWindow(int what) {
  // Keys let go while another window has the focus are not reported here, and would otherwise stay
  // held.
  if (what == SDL_WINDOWEVENT_FOCUS_LOST) desktop_.releaseAll();
  if (what == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
  // Several of these can arrive for one return to the window; setInBackground() ignores the
  // repeats.
  if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_FOCUS_GAINED)
    setInBackground(false);
}

void Events::handleFinger(const SDL_TouchFingerEvent& finger) {
  // A touchpad reports its fingers too, but it is a mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  constexpr int fingerIdCount = 1000;
  // SDL gives fractions of the window, from the top. In a window of 1000 by 500, (0.25, 0.2)
  // becomes (250, 400) before the corner is taken off.
  const Vec2 position = Vec2(finger.x, 1 - finger.y) * window_.pixelSize() - engine_.screen().corner();
  if (finger.type == SDL_FINGERDOWN) {
    engine_.gui().showsKeys = false;
    // Each touch gets the next number from 0 to 999, then 0 again, in place of SDL's 64-bit id.
    engine_.input().fingerDown(fingerIds_[finger.fingerId] = nextFingerId_++ % fingerIdCount, position);
    return;
  }
  const auto id = fingerIds_.find(finger.fingerId);
  // A finger whose touch was not noted has no id to pass on.
  if (id == fingerIds_.end()) return;
  // A lifted finger is moved too, so that it ends where it left the glass.
  engine_.input().fingerMove(id->second, position);
  if (finger.type != SDL_FINGERUP) return;
  engine_.input().fingerUp(id->second);
  fingerIds_.erase(id);
}

void Events::setInBackground(bool inBackground) {
  // The exchange returns the old state, so a repeat stops here. Coming back just clears the flag,
  // which ends the wait in the program's loop.
  if (std::exchange(inBackground_, inBackground) == inBackground || !inBackground) return;
  desktop_.releaseAll();
  engine_.goToBackground();
}

// With 2 pixels to a unit and a window 1200 pixels high, the mouse at (100, 50) is at (200, 1100)
// before the corner is taken off.
Vec2 Events::toPixels(int x, int y) const {
  const Vec2 fromTop = Vec2(x, y) * window_.pixelDensity();
  return Vec2(fromTop.x, window_.pixelSize().y - fromTop.y) - engine_.screen().corner();
}

}  // namespace vetla
