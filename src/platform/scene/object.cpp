/*
 * Keeps an object's place in the tree, its components and its pose, and keeps the scene's name and
 * tag indexes in step with it. Only local position, rotation and scale are set; the world pose is
 * worked out from them and the parents when needed. Each change marks the object and all below it
 * as moved. Moves made within a fixed step are recorded as well, so that drawing can show them
 * gradually. Destruction is queued with the scene.
 */
#include "platform/scene/object.h"

#include <fmt/core.h>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/app/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_index.h"
#include "platform/scene/scene.h"

namespace vetla {

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
  scene_.byName_->add(name_, *this);
}

Object::~Object() {
  scene_.byName_->remove(name_, *this);
  scene_.byTag_->remove(tag_, *this);
  // This gives the name away, so it must come after the index has used it.
  becomeAbsent(std::move(name_));
}

void Object::setName(std::string name) {
  // The index is keyed by name, so the entry has to go while the old name is still known.
  scene_.byName_->remove(name_, *this);
  name_ = std::move(name);
  scene_.byName_->add(name_, *this);
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void Object::setTag(std::string_view tag) {
  if (tag == tag_) return;
  scene_.byTag_->remove(tag_, *this);
  tag_ = tag;
  if (tag_ != untagged) scene_.byTag_->add(tag_, *this);
}

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) scene_.refreshActivity({this});
}

// Only queues the object with the time it is due, so it is still there when this returns.
void Object::destroy(float delay) { scene_.removals_.push_back({this, scene_.engine().clock().time + delay}); }

Object& Object::child(std::size_t index) const {
  if (index >= children_.size()) throw AbsentReference{nullptr, fmt::format("\"{}\" has no child {}", path(), index)};
  return *children_[index];
}

Component* Object::findOfType(const ComponentType& type) const {
  for (const auto& component : components_)
    if (&component->type() == &type) return component.get();
  return nullptr;
}

// A direct child wins over anything deeper. Below that, the search finishes one child's whole
// branch before the next, so a deep match under the first child beats a shallow one under the
// second.
Object* Object::findDescendant(std::string_view name) const {
  for (Object* child : children_)
    if (child->name_ == name) return child;
  for (const Object* child : children_)
    if (Object* found = child->findDescendant(name)) return found;
  return nullptr;
}

bool Object::isInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

const Object& Object::root() const { return parent_ ? parent_->root() : *this; }

void Object::setParent(Object* parent) {
  // An object counts as inside itself, so this refuses both the object and its descendants as
  // parents; either would close a loop that the recursive walks never leave.
  if (parent == parent_ || (parent && parent->isInside(*this))) return;
  // A copy, not a reference: linking changes the parent, and the old world pose is needed
  // afterwards to work out the new local one.
  const WorldPose pose = world();
  link(parent);
  setLocalScale(parent ? pose.scale / parent->scale() : pose.scale);
  setPosition(pose.matrix[3]);
  setRotation(pose.rotation);
  markMoved();
  scene_.refreshActivity({this});
}

// Leaves the local pose as it is, so the object shifts in the world with its new parent;
// `setParent` makes up for that.
void Object::link(Object* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markMoved();
}

Component& Object::add(const std::type_info& type) {
  const ComponentType* registered = findComponentType(type);
  if (!registered) throw std::logic_error(plainName(type) + " is not a registered component");
  Component& component = attach(*registered);
  scene_.refresh(component);
  return component;
}

// Only creates and wires up the component. `add` follows it with a scene refresh; other callers
// must see to that themselves.
Component& Object::attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  callbacks_ |= type.callbacks;
  return component;
}

void Object::failMissing(const std::type_info& type) const {
  throw AbsentReference{nullptr, fmt::format("\"{}\" has no {}", path(), plainName(type))};
}

void Object::setLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) == position) return;
  // A position set directly is a jump, so nothing of this step's shift is left to be drawn
  // gradually.
  stepMove_.shift = Vec3(0);
  markMoved();
}

void Object::setLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = glm::normalize(rotation);
  markMoved();
}

void Object::setLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) markMoved();
}

void Object::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? Vec3(glm::inverse(parent_->matrix()) * Vec4(position, 1)) : position);
}

void Object::setRotation(Quat rotation) {
  // For a rotation of length 1 the conjugate is the inverse, so this takes the parent's rotation
  // off.
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::moveTo(const Object& place) {
  setPosition(place.position());
  setRotation(place.rotation());
}

// The object ends up active even if it was inactive before.
void Object::reappearAt(Vec3 position) {
  setActive(false);
  setPosition(position);
  setActive(true);
}

void Object::moveInStep(Vec3 newPosition, Quat newRotation) {
  const std::uint64_t step = scene_.engine().clock().step;
  // Several moves in one step add up, so drawing starts from where the step began; a move from an
  // earlier step is dropped.
  StepMove move = stepMove_.step == step ? stepMove_ : StepMove{step};
  move.shift += newPosition - position();
  // The first two factors are the turn made by this call. They go on the left to act after the
  // turns already recorded.
  move.turn = newRotation * glm::conjugate(rotation()) * move.turn;
  setPosition(newPosition);
  setRotation(newRotation);
  // Must come last, because setting the position clears the recorded shift.
  stepMove_ = move;
}

Mat4 Object::drawnMatrix() const {
  const Clock& clock = scene_.engine().clock();
  Mat4 drawn = matrix();
  // Parents that moved in this step carry their children along, so their moves are taken back too,
  // from the object upwards.
  for (const Object* mover = this; mover; mover = mover->parent_) {
    const StepMove& move = mover->stepMove_;
    if (move.step != clock.step || move.step == 0) continue;
    // The part of the move not yet shown. At a step fraction of 0.25 it is 0.75, so a move of 4 is
    // drawn 3 short of its end.
    const float unshown = 1 - clock.stepFraction;
    const Mat4 turnBack = glm::mat4_cast(glm::slerp(noRotation, glm::conjugate(move.turn), unshown));
    // Read from the right: bring the mover to the origin, turn it back there, then put it at its
    // earlier position.
    drawn = glm::translate(Mat4(1), mover->position() - move.shift * unshown) * turnBack *
            glm::translate(Mat4(1), -mover->position()) * drawn;
  }
  return drawn;
}

void Object::computeWorldPose() const {
  // Scale acts first, then rotation; the last column then adds the position.
  Mat4 local = glm::scale(glm::mat4_cast(localRotation_), localScale_);
  local[3] = Vec4(localPosition_, 1);
  if (parent_) {
    const WorldPose& above = parent_->world();
    world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
  } else {
    world_ = {local, localRotation_, localScale_};
  }
  // From here on, the next change is reported again.
  moved_ = false;
}

// Tells live components once per unread change: two moves with no pose read between them cause one
// `onMoved`.
void Object::markMoved() {
  // Reading a pose reads its parents' too, so all below an unread object are unread and have been told.
  if (std::exchange(moved_, true)) return;
  for (const auto& component : components_)
    if (component->live_) component->onMoved();
  for (Object* child : children_) child->markMoved();
}

void setActive(std::initializer_list<Ref<Object>> objects, bool active) {
  for (const Ref<Object>& object : objects) object->setActive(active);
}

}  // namespace vetla
