#pragma once

#include <memory>

#include "platform/scene/math.h"

struct SDL_Window;

namespace vetla {

/// A window with a current GLES 3 context.
class Window {
 public:
  enum class Mode { windowed, fullScreen, unseen };

  /// Throws, with a line for the user, if there is no display to open it on. An unseen one needs none.
  Window(Vec2 size, Mode mode);
  ~Window();

  Vec2 pixelSize() const;
  /// Pixels for each unit that the mouse is reported in.
  float pixelDensity() const;
  bool hasFocus() const;
  void present();

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace vetla
