/*
 * Fixtures that have moved are tested against the two trees, and behaviours are told what entered,
 * stayed in or left a trigger. markStirred queues a fixture; step then has findOverlaps update
 * overlaps_, takeEvents turn that into a list of events, and tell deliver them last, when the
 * search is over. Both lists hold raw pointers, so a fixture must go through forget before it is
 * destroyed.
 */
#include "platform/physics/triggers.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"

namespace vetla {
namespace {

/// A body that has gone farther in one step was put there, and has not passed what lies between.
constexpr float longestFlight = 1.5f;
// Bounds the work for thin shapes: a flight is shorter than 1.5, so there are at most 38 samples.
constexpr float leastSampleSpacing = 0.04f;
constexpr float searchMargin = 0.02f;

bool canMeet(const Fixture& a, const Fixture& b) {
  // Without the null check, two fixtures that have no body would count as sharing one.
  if (&a.collider.object() == &b.collider.object() || (a.body && a.body == b.body)) return false;
  return a.mobile || b.mobile;
}

btVector3 flightOf(const Fixture& fixture) {
  const btVector3 travel = fixture.pose.getOrigin() - fixture.poseAtLastStep.getOrigin();
  return fixture.body && !fixture.walks && travel.length() < longestFlight ? travel : btVector3(0, 0, 0);
}

/// How far into the step `fixture` first touched `other`, if it did.
std::optional<float> firstTouch(const Fixture& fixture, const btVector3& flight, const Fixture& other) {
  // Neighbouring samples lie less than one spacing apart: a half thickness of 0.1 and a flight of
  // 0.35 give 1 + 3 = 4 samples, at 0.25, 0.5, 0.75 and 1. The start is left out, and the last is
  // the present pose. Only the position is interpolated; the rotation is the present one
  // throughout.
  const float spacing = std::max(fixture.shape->halfThickness(), leastSampleSpacing);
  const int samples = 1 + int(flight.length() / spacing);
  for (int i = 1; i <= samples; ++i) {
    const float when = float(i) / float(samples);
    const btTransform pose(fixture.pose.getBasis(), fixture.pose.getOrigin() - flight * (1 - when));
    if (fixture.shape->touches(pose, *other.shape, other.pose)) return when;
  }
  return {};
}

// Null when the body sits on the collider's own object, so that tell doesn't call the same object
// twice.
Object* separateBodyOf(const Fixture& fixture) {
  Object* owner = fixture.body ? &fixture.body->component.object() : nullptr;
  return owner == &fixture.collider.object() ? nullptr : owner;
}

/// A door at rest in its frame, or a vase on its shelf, need not be told so fifty times a second.
bool wantsStays(const Fixture& fixture) {
  return fixture.stirred || fixture.walks || (fixture.body && fixture.body->awake());
}

}  // namespace

Callback Triggers::callbackOf(Phase phase) {
  switch (phase) {
    case Phase::enter: return Callback::triggerEnter;
    case Phase::stay: return Callback::triggerStay;
    case Phase::exit: break;
  }
  return Callback::triggerExit;
}

/// Whether a behaviour on either side, or on the body that either belongs to, has anything to do with it.
bool Triggers::isHeard(Phase phase, const Fixture& first, const Fixture& second) {
  const Callback callback = callbackOf(phase);
  for (const Fixture* side : {&first, &second}) {
    const Object* body = separateBodyOf(*side);
    if (side->collider.object().answers(callback) || (body && body->answers(callback))) return true;
  }
  return false;
}

void Triggers::markStirred(Fixture& fixture) {
  // The flag keeps a fixture from being queued twice, however often it is marked before the next
  // step.
  if (!std::exchange(fixture.stirred, true)) stirred_.push_back(&fixture);
}

void Triggers::forget(Fixture& fixture) {
  if (fixture.stirred) std::erase(stirred_, &fixture);
  std::erase_if(overlaps_,
                [&](const Overlap& overlap) { return overlap.first == &fixture || overlap.second == &fixture; });
}

void Triggers::step() {
  // The search reads poseAtLastStep and takeEvents reads stirred, so both are reset only
  // afterwards. The queue is emptied before the behaviours run, so what a callback stirs waits for
  // the next step.
  for (Fixture* fixture : stirred_) findOverlaps(*fixture);
  const std::vector<Event> events = takeEvents();
  for (Fixture* fixture : std::exchange(stirred_, {})) {
    fixture->stirred = false;
    fixture->poseAtLastStep = fixture->pose;
  }

  for (const Event& event : events) {
    // Both sides hear of a meeting, even if the first to hear switches itself off.
    if (!event.first || !event.second || !event.first->live() || !event.second->live()) continue;
    tell(event.phase, event.first, event.firstBody, event.second);
    tell(event.phase, event.second, event.secondBody, event.first);
  }
}

void Triggers::findOverlaps(Fixture& fixture) {
  const btVector3 flight = flightOf(fixture);
  const Aabb region = grown(swept(fixture.bounds, -flight), searchMargin);
  for (const FixtureTree* tree : {&volumes_, &solids_}) {
    if (tree == &solids_ && !fixture.isTrigger) continue;
    for (Fixture* other : tree->within(region)) {
      if (!canMeet(fixture, *other)) continue;
      // A pair gives the same key from either side: ids 7 and 3 make (3, 7) both times.
      const Key key(std::min(fixture.id, other->id), std::max(fixture.id, other->id));
      const auto known = std::ranges::lower_bound(overlaps_, key, {}, &Overlap::key);
      if (known != overlaps_.end() && known->key == key) {
        known->confirmed = known->confirmed || fixture.shape->touches(fixture.pose, *other->shape, other->pose);
      } else if (const std::optional<float> when = firstTouch(fixture, flight, *other)) {
        Overlap overlap{.key = key, .first = &fixture, .second = other, .when = *when};
        if (!fixture.isTrigger) std::swap(overlap.first, overlap.second);
        overlaps_.insert(known, overlap);
      }
    }
  }
}

std::vector<Triggers::Event> Triggers::takeEvents() {
  std::vector<Event> events;
  bool anyEnded = false;
  for (Overlap& overlap : overlaps_) {
    const Fixture &first = *overlap.first, &second = *overlap.second;
    const auto add = [&](Phase phase, float when) {
      if (isHeard(phase, first, second))
        events.push_back({phase, when, first.collider, second.collider, separateBodyOf(first), separateBodyOf(second)});
    };
    // An overlap whose fixtures both stayed put was not tested, so a lack of confirmation means an
    // end only if one of them stirred.
    if (!overlap.confirmed && (first.stirred || second.stirred)) {
      add(Phase::exit, 0);
      overlap.first = nullptr;
      anyEnded = true;
      continue;
    }
    if (overlap.isNew) add(Phase::enter, overlap.when);
    // An entry's when is above 0 and at most 1, so 0 sorts exits before it and 2 sorts stays after
    // it. A new overlap can send both an enter and a stay in one step.
    if (wantsStays(first) || wantsStays(second)) add(Phase::stay, 2);
    overlap.isNew = overlap.confirmed = false;
  }
  if (anyEnded) std::erase_if(overlaps_, [](const Overlap& overlap) { return !overlap.first; });
  // Exits, then entries in the order they happened, then stays.
  if (!std::ranges::is_sorted(events, {}, &Event::when)) std::ranges::stable_sort(events, {}, &Event::when);
  return events;
}

void Triggers::tell(Phase phase, const Ref<Collider>& own, const Ref<Object>& body, const Ref<Collider>& other) {
  // Checked for each side, as the first side's callbacks have run before the second is told.
  if (!own || !other) return;
  const std::function<void(Behaviour&)> call = [phase, &collider = *other](Behaviour& behaviour) {
    switch (phase) {
      case Phase::enter: return behaviour.onTriggerEnter(collider);
      case Phase::stay: return behaviour.onTriggerStay(collider);
      case Phase::exit: return behaviour.onTriggerExit(collider);
    }
  };
  own->scene().tell(own->object(), callbackOf(phase), call);
  if (body) body->scene().tell(*body, callbackOf(phase), call);
}

}  // namespace vetla
