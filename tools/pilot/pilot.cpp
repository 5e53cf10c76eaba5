#include "pilot/pilot.h"

#include <fmt/core.h>

#include <cmath>

#include "pilot/senses.h"
#include "pilot/walker.h"
#include "platform/app/window.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/touch_controls.h"
#include "platform/net/net.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/graphics.h"
#include "ui/sensitivity.h"

namespace vetla {

namespace {

constexpr int stickFinger = 0, lookFinger = 1, tapFinger = 2;

/// How far the view turns, right and up, for a swipe of one pixel.
Vec2 degreesPerPixel(Engine& engine) {
  constexpr Vec2 lookGain{1.2f, 0.6f};
  return TouchControls::lookPerScreenHeight * lookGain * saveSensitivityData::sliderValue(engine) /
         engine.screenSize().y;
}

}  // namespace

Pilot::Pilot(Host host, int framesPerSecond)
    : frameTime_(1 / float(framesPerSecond)),
      engine_(std::make_unique<Engine>(std::move(host))),
      walker_(std::make_unique<Walker>(*this)) {}

Pilot::~Pilot() = default;

Object& Pilot::object(std::string_view path) {
  Object* found = scene().lookUp(path);
  if (!found) throw PilotError(fmt::format("there is no object \"{}\"", path));
  return *found;
}

void Pilot::runFrame() {
  engine_->net().allowForServers();
  engine_->runFrame(frameTime_);
  if (senses_) senses_->notice();
  if (onlooker) onlooker();
  if (afterFrame) afterFrame();
}

Senses& Pilot::senses() {
  if (!senses_) senses_ = std::make_unique<Senses>(*this);
  return *senses_;
}

void Pilot::wait(float seconds) {
  for (long frames = std::lround(seconds / frameTime_); frames > 0; --frames) runFrame();
}

bool Pilot::waitUntil(const std::function<bool()>& done, float longestSeconds) {
  for (long frames = std::lround(longestSeconds / frameTime_); frames > 0 && !done(); --frames) runFrame();
  return done();
}

bool Pilot::showing(std::string_view path) { return engine_->gui().rectOf(object(path)).has_value(); }

void Pilot::tap(std::string_view path, float seconds) {
  const std::optional<Rect> rect = engine_->gui().rectOf(object(path));
  if (!rect) throw PilotError(fmt::format("\"{}\" is not showing", path));
  tapAt(rect->center(), seconds);
}

void Pilot::tapAt(Vec2 pixel, float seconds) {
  engine_->input().fingerDown(tapFinger, pixel);
  tapping_ = true;
  runFrame();
  wait(seconds);
  engine_->input().fingerUp(tapFinger);
  tapping_ = false;
  // One frame for the button to see the touch end, and one for whoever acts on its request.
  runFrame();
  runFrame();
}

void Pilot::holdStick(Vec2 deflection) {
  const std::optional<Rect> ring = engine_->input().controls().stickRect();
  if (!ring) throw PilotError("the stick is not showing");
  const Vec2 thumb = ring->center() + deflection * ring->size() / 2.0f;
  if (!std::exchange(onStick_, true)) {
    // Two touches in quick succession would be a jump.
    constexpr double shortestGap = 0.35;
    wait(float(lastStickTouch_ + shortestGap - engine_->clock().realTime));
    lastStickTouch_ = engine_->clock().realTime;
    engine_->input().fingerDown(stickFinger,
                                ring->center() + glm::clamp(deflection, -0.99f, 0.99f) * ring->size() / 2.0f);
  }
  engine_->input().fingerMove(stickFinger, thumb);
}

void Pilot::releaseStick() {
  if (std::exchange(onStick_, false)) engine_->input().fingerUp(stickFinger);
}

void Pilot::stick(Vec2 deflection, float seconds) {
  holdStick(deflection);
  wait(seconds);
  releaseStick();
  runFrame();
}

bool Pilot::lookToward(Vec3 point) {
  constexpr float nearEnough = 0.15f, steepest = 79, fastestTurn = 900;
  const Camera* camera = engine_->graphics().mainCamera();
  if (!camera || !engine_->input().controls().looking()) throw PilotError("he can't look around now");
  const Vec3 present = toAngles(camera->object().rotation());
  const Vec3 wanted = toAngles(lookRotation(point - camera->object().position()));
  const Vec2 turn{std::remainder(wanted.y - present.y, 360.0f), present.x - glm::clamp(wanted.x, -steepest, steepest)};
  if (glm::length(turn) < nearEnough) return true;

  const Vec2 limit(fastestTurn * frameTime_);
  swipe(glm::clamp(turn, -limit, limit) / degreesPerPixel(*engine_));
  return false;
}

/// The finger keeps to the middle of the screen, clear of the stick and the buttons, and is lifted to start again.
void Pilot::swipe(Vec2 pixels) {
  const Vec2 middle = engine_->screenSize() * Vec2(0.5f, 0.62f);
  const Vec2 reach = engine_->screenSize() * Vec2(0.2f, 0.18f);
  if (!lookFinger_) {
    lookFinger_ = middle - glm::sign(pixels) * reach * 0.9f;
    engine_->input().fingerDown(lookFinger, *lookFinger_);
    return;
  }
  const Vec2 moved = glm::clamp(*lookFinger_ + pixels, middle - reach, middle + reach);
  const bool atEdge = moved != *lookFinger_ + pixels;
  engine_->input().fingerMove(lookFinger, *(lookFinger_ = moved));
  if (atEdge) releaseLook();
}

void Pilot::releaseLook() {
  if (std::exchange(lookFinger_, std::nullopt)) engine_->input().fingerUp(lookFinger);
}

void Pilot::liftFingers() {
  releaseStick();
  releaseLook();
  if (std::exchange(tapping_, false)) engine_->input().fingerUp(tapFinger);
}

void Pilot::face(Vec3 point) {
  constexpr float longestSeconds = 5;
  bool facing = false;
  for (float elapsed = 0; elapsed < longestSeconds && !(facing = lookToward(point)); elapsed += frameTime_) runFrame();
  releaseLook();
  runFrame();
  if (!facing) throw PilotError("the view does not follow his swipes");
}

void Pilot::face(const Object& target) {
  const Collider* collider = target.find<Collider>();
  face(target.matrix() * Vec4(collider ? collider->center : Vec3(0), 1));
}

void Pilot::draw() {
  if (!window_) window_ = std::make_unique<Window>(engine_->windowSize(), Window::Mode::unseen);
  engine_->draw();
  // A game presents each frame, and the driver then lets go of all that drawing it took, such as the vertices of
  // particles sent afresh at every draw. There is no screen here to present to, so the pilot waits for the frame
  // instead: else the driver would hold every frame's drawing until something waited, hundreds of megabytes a day.
  glFinish();
}

void Pilot::saveShot(const std::filesystem::path& file) {
  draw();
  engine_->graphics().readScreen().writePng(file);
}

}  // namespace vetla
