#include "platform/app/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// Were the graphics driver unloaded, all that its globals hold would be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
// On a machine without a message bus, the window library's one attempt to reach it leaves a kilobyte behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace vetla {
namespace {

[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

SDL_Window* createWindow(Vec2 size, Window::Mode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(colour, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (mode != Window::Mode::unseen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Window::Mode::fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow("Vetla", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), flags);
  if (!window) fail("The window can't be opened");
  return window;
}

}  // namespace

Window::Video::Video(Mode mode) {
  // Fingers and the mouse are told apart here, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::unseen ? "1" : "0");
  if (mode == Mode::unseen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (mode == Mode::unseen && !started) fail("Nothing can be drawn");
  // Without a display SDL falls back on a driver that shows nothing, unless that was asked for.
  const bool fellBack =
      started && std::string(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!started || fellBack) throw std::runtime_error("There is no display to open Vetla on: start it from a desktop.");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Vec2 size, Mode mode)
    : video_(mode),
      window_(createWindow(size, mode), &SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), &SDL_GL_DeleteContext) {
  if (!context_) fail("This machine has no OpenGL ES 3");
  SDL_GL_SetSwapInterval(mode == Mode::unseen ? 0 : 1);
}

Window::~Window() = default;

Vec2 Window::pixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return glm::max(Vec2(width, height), 1.0f);
}

float Window::pixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return width > 0 ? pixelSize().x / float(width) : 1;
}

bool Window::hasFocus() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace vetla
