/*
 * Writes what happens to probes into one Journal kept by the engine, so entries from several
 * probes keep their common order.
 */
#include "support/probe.h"

#include "platform/app/engine.h"

namespace vetla {

void Probe::note(const std::string& what) { engine().lasting<Journal>().push_back(object().name() + " " + what); }

void Probe::update() {
  // Noted first, so whatever everyFrame causes is listed after it.
  note("update");
  if (everyFrame) everyFrame();
}

void Probe::fixedUpdate() {
  if (everyStep) everyStep();
}

Routine Probe::tick() {
  while (true) {
    co_await seconds(1);
    ++count;
  }
}

REGISTER_COMPONENTS(Probe)

}  // namespace vetla
