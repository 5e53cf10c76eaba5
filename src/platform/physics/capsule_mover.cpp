#include "platform/physics/capsule_mover.h"

#include <algorithm>

#include "platform/physics/body.h"

namespace vetla {
namespace {

/// The air that is kept round the capsule, so that a sweep never starts in contact.
constexpr float skin = 0.02f;
constexpr float tolerance = 0.002f;
/// A motion that closes on a surface by less than this share of its length runs along it.
constexpr float grazing = 0.002f;
constexpr float leastMotion = 1e-4f;
constexpr float longestPushOut = 0.25f;
/// A body as heavy as this stops the capsule as a wall does.
constexpr float heavyMass = 20;
constexpr int mostSlides = 4, mostApproaches = 8;

Vec3 along(Vec3 motion, Vec3 normal) { return motion - normal * glm::dot(motion, normal); }

}  // namespace

CapsuleMover::CapsuleMover(const CharacterController& controller, const Fixture& own, const FixtureTree& solids,
                           float reach)
    : capsule_(*own.shape->convex()),
      halfHeight_(own.bounds.Extents().y()),
      stepOffset_(controller.stepOffset),
      leastGroundNormalY_(std::cos(glm::radians(controller.slopeLimit))),
      position_(fromBullet(own.pose.getOrigin())) {
  const Aabb region = swept(grown(own.bounds, reach + longestPushOut), {0, stepOffset_, 0});
  for (Fixture* fixture : solids.within(region)) {
    if (fixture->collider.object().isInside(controller.object()) || controller.ignores(fixture->collider)) continue;
    const bool loose = fixture->free && fixture->body->component.mass < heavyMass;
    for (const Piece& piece : fixture->shape->piecesWithin(region, fixture->pose))
      (loose ? loose_ : firm_).push_back({fixture, piece});
  }
}

// Its parts would push against each other and hold him for good: a drawer that slid out while he was hidden, say, or
// someone who walked into him in a corner.
void CapsuleMover::ignoreWhatEngulfsIt() {
  std::vector<const Object*> engulfing;
  for (const Solid& solid : firm_) {
    if (!solid.fixture->mobile) continue;
    const std::optional<Gap> gap = gapTo(solid, position_);
    if (gap && gap->distance < -longestPushOut) engulfing.push_back(&solid.fixture->collider.object());
  }
  std::erase_if(
      firm_, [&](const Solid& solid) { return std::ranges::count(engulfing, &solid.fixture->collider.object()) > 0; });
}

void CapsuleMover::pushOut() {
  ignoreWhatEngulfsIt();
  for (const Solid& solid : firm_) {
    const std::optional<Gap> gap = gapTo(solid, position_);
    if (!gap || gap->distance > skin / 2) continue;
    Vec3 push = gap->normal * std::min(skin - gap->distance, longestPushOut);
    // Standing up under a shelf must not lift him onto it.
    if (gap->point.y > position_.y) push.y = std::min(push.y, 0.0f);
    for (int i = 0; i < mostSlides; ++i)
      if (const std::optional<Contact> contact = sweep(push)) push = along(push, contact->normal);
  }
  contacts_.clear();
}

void CapsuleMover::walk(Vec3 motion, bool mayStep) {
  const Vec3 start = position_;
  if (!slide(motion) || !mayStep) return;
  const Vec3 level = std::exchange(position_, start);
  if (!stepUp(motion) || glm::dot(position_ - level, glm::normalize(motion)) < leastMotion) position_ = level;
}

void CapsuleMover::rise(float height) {
  Vec3 motion = worldUp * height;
  sweep(motion);
}

bool CapsuleMover::fall(float depth) {
  Vec3 motion = worldDown * depth;
  const float startHeight = position_.y;
  for (int i = 0; i < mostSlides; ++i) {
    const std::optional<Contact> contact = sweep(motion);
    if (!contact) return false;
    if (canStandOn(*contact)) return true;
    motion = along(motion, contact->normal);
  }
  // Wedged between steep faces, he stands on them.
  return startHeight - position_.y < tolerance;
}

void CapsuleMover::brushLooseBodies(Vec3 motion) {
  for (const Solid& solid : loose_) {
    const std::optional<Gap> gap = gapTo(solid, position_);
    if (gap && gap->distance < skin && glm::dot(motion, gap->normal) < 0)
      contacts_.push_back({solid.fixture, gap->point, gap->normal});
  }
}

std::optional<Gap> CapsuleMover::gapTo(const Solid& solid, Vec3 position) const {
  return solid.piece.gapTo(capsule_, toBullet(position, noRotation));
}

std::optional<CapsuleMover::Contact> CapsuleMover::sweep(Vec3& motion) {
  const float length = glm::length(motion);
  if (length < leastMotion) return {};
  const Vec3 direction = motion / length;
  float reached = length;
  std::optional<Contact> first;
  for (const Solid& solid : firm_) {
    // The gap between convex shapes never closes faster than it does now, so these advances never overshoot.
    float travelled = 0;
    for (int i = 1; travelled < reached; ++i) {
      const std::optional<Gap> gap = gapTo(solid, position_ + direction * travelled);
      const float closing = gap ? -glm::dot(direction, gap->normal) : 0;
      if (closing < grazing) break;
      if (gap->distance < skin + tolerance || i == mostApproaches) {
        reached = travelled;
        first = {solid.fixture, gap->point, gap->normal};
        break;
      }
      travelled += (gap->distance - skin) / closing;
    }
  }
  position_ += direction * reached;
  motion = direction * (length - reached);
  if (first) contacts_.push_back(*first);
  return first;
}

bool CapsuleMover::slide(Vec3 motion) {
  const Vec3 wish = motion;
  bool metStep = false;
  for (int i = 0; i < mostSlides; ++i) {
    const std::optional<Contact> contact = sweep(motion);
    if (!contact) break;
    const Vec3 normal = contact->normal;
    const bool low = contact->point.y - feetHeight() <= stepOffset_;
    motion.y = 0;
    if (normal.y >= leastGroundNormalY_) {
      motion.y = -glm::dot(motion, normal) / normal.y;
    } else {
      metStep = metStep || low;
      motion = along(motion, normalizedOrZero(horizontal(normal)));
    }
    // In a corner, sliding along one wall leads back along the other.
    if (glm::dot(motion, wish) <= 0) break;
  }
  return metStep;
}

bool CapsuleMover::stepUp(Vec3 motion) {
  const float startHeight = position_.y, highestStep = feetHeight() + stepOffset_;
  rise(stepOffset_);
  slide(motion);
  Vec3 down = worldDown * (position_.y - startHeight);
  const std::optional<Contact> landing = sweep(down);
  return !landing || (landing->point.y <= highestStep && canStandOn(*landing));
}

bool CapsuleMover::canStandOn(const Contact& contact) const {
  if (contact.fixture->walks) return false;
  if (contact.normal.y >= leastGroundNormalY_) return true;
  // On the edge of a step the normal leans, so look at the face just behind the edge.
  constexpr float inset = 0.03f, probeHeight = 0.1f;
  const Vec3 above = contact.point - normalizedOrZero(horizontal(contact.normal)) * inset + worldUp * probeHeight;
  const std::optional<RayHit> face =
      contact.fixture->shape->cast({above, worldDown}, 2 * probeHeight, contact.fixture->pose);
  return face && face->normal.y >= leastGroundNormalY_;
}

}  // namespace vetla
