/*
 * Builds the platform's modules, takes them through each frame in a fixed order, and shuts them
 * down. The clock is set first, as the physics steps and later updates take their times from it.
 * Physics catches up in fixed steps between the scene's starts and its updates; animation,
 * graphics and sound follow, and removals and a requested load come last. Drawing is a separate
 * call.
 */
#include "platform/app/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/adverts/adverts.h"
#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/net/net.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scheduler.h"
#include "platform/settings/settings.h"

namespace vetla {

// Members are built in the order of their declaration, so a module that is handed the engine must
// not call on later ones while it is built.
Engine::Engine(Host host)
    : host_(std::move(host)),
      random_(host_.seed),
      assets_(std::make_unique<Assets>(host_.root / "assets")),
      settings_(std::make_unique<Settings>(host_.dataFolder)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>()),
      navigation_(std::make_unique<Navigation>(*this)),
      animations_(std::make_unique<Animations>()),
      audio_(std::make_unique<Audio>(*this)),
      graphics_(std::make_unique<Graphics>(*this)),
      gui_(std::make_unique<Gui>(*this)),
      net_(std::make_unique<Net>(host_)),
      adverts_(std::make_unique<Adverts>(*this)),
      scene_(std::make_unique<Scene>(*this)) {}

// Behaviours hear of the end while the scene still stands, and saving comes last to keep what they
// set.
Engine::~Engine() {
  scene_->tellAll(&Behaviour::onQuit);
  scene_->clear();
  settings_->save();
}

void Engine::runFrame(float realSeconds) {
  ++clock_.frame;
  clock_.realDeltaTime = std::min(realSeconds, Clock::longestFrame);
  clock_.realTime += clock_.realDeltaTime;
  // A full-screen advert stops game time, while real time runs on for sound and settings.
  clock_.deltaTime = adverts_->fillsScreen() ? 0 : clock_.realDeltaTime * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  net_->update();
  adverts_->update();
  input_->beginFrame();
  scene_->runStarts();
  runPhysicsSteps();
  scene_->runUpdates();
  scene_->scheduler().resumeWaitingFor(Wait::For::frame);
  gui_->runImmediateControls();
  animations_->update(clock_.deltaTime);
  graphics_->update(clock_.deltaTime);
  audio_->update(clock_.realDeltaTime);
  settings_->update(clock_.realDeltaTime);
  scene_->runRemovals();
  scene_->runRequestedLoad();
}

void Engine::runPhysicsSteps() {
  // Code inside a step reads the step's length from the clock. With 0.015 s left over, a frame of
  // 0.03 s runs two steps, leaves 0.005 s and sets the fraction to 0.25.
  const float frameTime = std::exchange(clock_.deltaTime, Clock::stepTime);
  for (unsteppedTime_ += frameTime; unsteppedTime_ >= Clock::stepTime; unsteppedTime_ -= Clock::stepTime) {
    ++clock_.step;
    scene_->runFixedUpdates();
    navigation_->step();
    physics_->step();
    scene_->scheduler().resumeWaitingFor(Wait::For::physicsStep);
  }
  clock_.deltaTime = frameTime;
  clock_.stepFraction = float(unsteppedTime_ / Clock::stepTime);
}

void Engine::draw() {
  graphics_->draw([this](Painter& painter) { gui_->draw(painter); });
}

Rect Engine::screen() const {
  constexpr float portraitShape = 9.0f / 16;
  const Vec2 window = windowSize();
  // A 1280x720 window in portrait gives a picture 405 wide, starting at 437.
  if (orientation_ != Orientation::portrait || window.y > window.x) return {0, 0, window.x, window.y};
  const float width = std::ceil(window.y * portraitShape);
  return {std::floor((window.x - width) / 2), 0, width, window.y};
}

double Engine::wallClock() const {
  if (host_.wallClock) return host_.wallClock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Engine::goToBackground() {
  scene_->tellAll(&Behaviour::onBackground);
  settings_->save();
}

}  // namespace vetla
