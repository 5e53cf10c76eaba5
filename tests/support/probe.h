#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// What probes have been through, in order: "A awake", "A start".
struct Journal : std::vector<std::string> {};

/// A component that writes down what is done to it, and does what a test tells it to.
class Probe : public Behaviour {
 public:
  OptionalRef<Object> other;
  Optional<Template> original;
  Optional<Sound> sound;
  int count = 0;
  std::function<void()> everyFrame, everyStep;

  SCENE_FIELDS(other, original, sound, count)
  SCENE_METHODS(&Probe::add)

  void add() { ++count; }
  void start() override { note("start"); }
  void update() override;
  void fixedUpdate() override;
  /// Adds 1 to `count` every second.
  Routine tick();

 private:
  void awake() override { note("awake"); }
  void note(const std::string& what);
};

}  // namespace vetla
