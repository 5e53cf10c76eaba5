/*
 * Runs the life of a scene: it loads and copies objects, wakes and starts their components, sends
 * them the frame's calls and removes them. Building and copying leave objects asleep;
 * `refreshActivity` then works out what is active and `refresh` turns that into `awake`,
 * `onEnable` and `onDisable`. Behaviours that wake join raw pointer lists that the update loops
 * walk, and `forget` must clear them from these before they are destroyed. Removal is put off to
 * `runRemovals`, apart from loading and clearing, which remove at once.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/audio/audio.h"
#include "platform/render/graphics.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object_index.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_context.h"
#include "platform/scene/scheduler.h"
#include "platform/settings/settings.h"

namespace vetla {
namespace {

Ref<Object> firstActive(const std::vector<Object*>& objects) {
  const auto found = std::ranges::find_if(objects, &Object::active);
  return found == objects.end() ? nullptr : *found;
}

// Lists a parent before its children.
void collectTree(Object& object, std::vector<Object*>& tree) {
  tree.push_back(&object);
  for (Object* child : object.children()) collectTree(*child, tree);
}

// Finds a field by its address, which is how an absent reference is traced back to a name.
std::optional<std::string> describeField(const Component& component, const void* address) {
  for (const Field& field : component.type().fields(const_cast<Component&>(component)))
    if (field.address == address) return fmt::format("{}.{}", component.type().name, field.name);
  return std::nullopt;
}

}  // namespace

Scene::Scene(Engine& engine)
    : engine_(engine),
      byName_(std::make_unique<ObjectIndex>()),
      byTag_(std::make_unique<ObjectIndex>()),
      scheduler_(std::make_unique<Scheduler>(*this, engine.clock())) {}

Scene::~Scene() = default;

const std::vector<Scene::Listing>& Scene::sceneList() const {
  if (sceneList_.empty()) {
    const Value list = Value::readYaml(engine_.host().root / "content/scenes.yaml");
    for (const auto& [name, file] : list.entries()) sceneList_.push_back({name, file.text()});
    if (sceneList_.empty()) list.fail("list at least one scene, as `name: file`");
  }
  return sceneList_;
}

// Gives -1 for a scene that was loaded from a description under an unlisted name.
int Scene::index() const {
  const auto found = std::ranges::find(sceneList(), name_, &Listing::name);
  return found == sceneList().end() ? -1 : int(found - sceneList().begin());
}

void Scene::requestLoad(int index) {
  if (index >= 0 && std::size_t(index) < sceneList().size()) requestLoad(sceneList()[index].name);
}

void Scene::runRequestedLoad() {
  // The request is taken out before loading, so one made while the new scene wakes is kept for the
  // next call.
  if (requested_) load(*std::exchange(requested_, std::nullopt));
}

void Scene::load(const std::string& name) {
  const auto listing = std::ranges::find(sceneList(), name, &Listing::name);
  if (listing == sceneList().end()) throw ContentError(fmt::format("content/scenes.yaml lists no scene \"{}\"", name));
  const std::filesystem::path file = engine_.host().root / "content" / listing->file;
  // The file is parsed before the other `load` begins to remove the running scene.
  load(name, Value::readYaml(file), file.parent_path());
}

void Scene::load(const std::string& name, const Value& description, const std::filesystem::path& folder) {
  removeScene(false);
  engine_.settings().save();
  engine_.audio().leaveScene();
  engine_.graphics().leaveScene();
  engine_.graphics().fog = {};
  // Every scene opens in landscape; one that is seen in portrait turns the screen as it wakes.
  engine_.setOrientation(Orientation::landscapeLeft);
  name_ = name;
  // The whole scene is built before anything in it wakes, so an `awake` can find objects described
  // after its own.
  refreshActivity(SceneBuilder(*this).build(description, folder));
  // Reaches behaviours that survived from the last scene too, and doesn't wait for the new ones to
  // have had their `start`.
  tellAll(&Behaviour::onSceneLoaded);
}

void Scene::clear() { removeScene(true); }

Ref<Object> Scene::find(std::string_view name) const { return firstActive((*byName_)[name]); }

Ref<Object> Scene::findWithTag(std::string_view tag) const { return firstActive((*byTag_)[tag]); }

std::vector<Ref<Object>> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<Ref<Object>> all;
  for (Object* object : (*byTag_)[tag])
    if (object->active()) all.emplace_back(object);
  return all;
}

const std::vector<Object*>& Scene::allNamed(std::string_view name) const { return (*byName_)[name]; }

// Prefers the object whose full path is the one asked for, then an active one, then the first. If
// `Hall/Door` and `Door` both match `Door`, the second is taken, even if it is switched off.
Object* Scene::lookUp(std::string_view path) const {
  std::vector<Object*> matches = objectsAtPath(*this, path);
  std::erase_if(matches, [](const Object* object) { return object->inTemplate(); });
  const auto exact = std::ranges::find(matches, path, &Object::path);
  if (exact != matches.end()) return *exact;
  if (const Ref<Object> active = firstActive(matches)) return active.get();
  return matches.empty() ? nullptr : matches.front();
}

std::vector<Object*> Scene::allObjects() const {
  std::vector<Object*> all;
  for (const auto& object : objects_)
    if (!object->inTemplate()) all.push_back(object.get());
  return all;
}

Object& Scene::create(std::string name, Object* parent) {
  // Objects are held by pointer, so references to them stay good while the list grows.
  Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name)));
  object.link(parent);
  return object;
}

// The pose is set before the copy wakes, so its `awake` already sees the right place. Without a
// parent, local and world pose are the same.
Object& Scene::place(const Ref<Object>& original, Vec3 position, Quat rotation) {
  Object& placed = copy(*original, nullptr);
  placed.setLocalPosition(position);
  placed.setLocalRotation(rotation);
  refreshActivity({&placed});
  return placed;
}

Object& Scene::place(const Ref<Object>& original, const Object& where) {
  return place(original, where.position(), where.rotation());
}

// The copy keeps the original's local pose, now relative to `parent`.
Object& Scene::placeInside(const Ref<Object>& original, Object& parent) {
  Object& placed = copy(*original, &parent);
  refreshActivity({&placed});
  return placed;
}

Object& Scene::copy(const Object& original, Object* parent) {
  std::vector<std::pair<const Object*, Object*>> pairs;
  // Copied without a parent and linked afterwards: if `parent` lies inside the original, the walk
  // would otherwise meet the copy it is making.
  Object& root = copyTree(original, nullptr, pairs);
  root.link(parent);
  root.setName(original.name() + "(Clone)");

  Counterparts counterparts;
  // All twins must exist before any field is copied, since a field may refer to a component
  // further on in the tree.
  for (const auto& [from, to] : pairs) {
    counterparts[from] = to;
    for (const auto& component : from->components_) counterparts[component.get()] = &to->attach(component->type());
  }
  for (const auto& [from, to] : pairs) {
    for (const auto& component : from->components_) {
      auto& twin = static_cast<Component&>(*counterparts[component.get()]);
      // Set directly, as the twin hasn't woken yet and `refresh` will read it later.
      twin.enabled_ = component->enabled_;
      twin.type().fields(twin).copyFrom(component->type().fields(*component), counterparts);
    }
  }
  return root;
}

Object& Scene::copyTree(const Object& original, Object* parent, std::vector<std::pair<const Object*, Object*>>& pairs) {
  // `template_` and `persistent_` aren't carried over, so a copy of a template can become active
  // and a copy of a kept object goes with its scene.
  Object& twin = create(original.name_, parent);
  twin.setTag(original.tag_);
  twin.layer_ = original.layer_;
  twin.activeSelf_ = original.activeSelf_;
  twin.model_ = original.model_;
  twin.localPosition_ = original.localPosition_;
  twin.localRotation_ = original.localRotation_;
  twin.localScale_ = original.localScale_;
  pairs.emplace_back(&original, &twin);
  for (const Object* child : original.children_) copyTree(*child, &twin, pairs);
  return twin;
}

// Settles `active_` for all the trees first and only then makes calls, so no callback sees a tree
// that is half switched.
void Scene::refreshActivity(const std::vector<Object*>& roots) {
  std::vector<Ref<Component>> changed;
  for (Object* root : roots) collectActivityChanges(*root, changed);
  // A behaviour that wakes finds the colliders, sources and pictures around it already working.
  const auto isPlatform = [](const Ref<Component>& component) { return !component->type().isBehaviour; };
  // Stable, so within each group a parent's components still come before its children's.
  std::stable_partition(changed.begin(), changed.end(), isPlatform);
  for (const Ref<Component>& component : changed) refresh(*component);
}

void Scene::collectActivityChanges(Object& object, std::vector<Ref<Component>>& changed) {
  const bool active = object.activeSelf_ && !object.template_ && (!object.parent_ || object.parent_->active_);
  // Children depend on this object only through `active_`, so if that hasn't changed the walk can
  // stop. An object that changed below an unchanged parent must therefore be passed as a root
  // itself.
  if (std::exchange(object.active_, active) == active) return;
  for (const auto& component : object.components_) {
    changed.emplace_back(*component);
    if (!active) scheduler_->stop(*component, Task::Kind::routine);
  }
  for (Object* child : object.children_) collectActivityChanges(*child, changed);
}

// Brings one component in line with its object and its own switch. `awake` comes once in its life,
// when its object is first active, even if the component is disabled; `onEnable` and `onDisable`
// come only when `live_` changes.
void Scene::refresh(Component& component) {
  auto* behaviour = component.type().isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
  if (component.object().active() && !std::exchange(component.awake_, true)) {
    if (behaviour) {
      behaviours_.push_back(behaviour);
      for (const Callback callback : {Callback::update, Callback::fixedUpdate, Callback::gui})
        if (component.type().answers(callback)) answering(callback)->push_back(behaviour);
    }
    guard(component, [&] { component.awake(); });
  }
  // Worked out after `awake`, which may have switched the component or its object off.
  const bool live = component.enabled_ && component.object().active();
  // Stored before the call, so a nested refresh from inside the callback sees the new state.
  if (std::exchange(component.live_, live) == live) return;
  // May be queued twice if switched off and on before its start; `started_` keeps the start
  // single.
  if (live && behaviour && !behaviour->started_) toStart_.emplace_back(behaviour);
  guard(component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void Scene::runStarts() {
  // By index, since a start may switch more objects on.
  for (std::size_t i = 0; i < toStart_.size(); ++i) {
    Behaviour* behaviour = toStart_[i].get();
    // One that is switched off by now is dropped here, and `refresh` queues it again when it next
    // goes live.
    if (behaviour && behaviour->live() && !std::exchange(behaviour->started_, true))
      guard(*behaviour, [&] { behaviour->start(); });
  }
  toStart_.clear();
}

void Scene::runFixedUpdates() { runOnLive(Callback::fixedUpdate, &Behaviour::fixedUpdate); }

void Scene::runUpdates() { runOnLive(Callback::update, &Behaviour::update); }

void Scene::runOnLive(Callback callback, const std::function<void(Behaviour&)>& call) {
  // Starts come first, so that no behaviour is updated before its `start`.
  runStarts();
  const std::vector<Behaviour*>& called = *answering(callback);
  // By index, since a callback may wake others and so lengthen the list. Those are still unstarted
  // and are skipped until the next round.
  for (std::size_t i = 0; i < called.size(); ++i) {
    Behaviour& behaviour = *called[i];
    if (behaviour.live_ && behaviour.started_) guard(behaviour, [&] { call(behaviour); });
  }
}

std::vector<Behaviour*>* Scene::answering(Callback callback) {
  switch (callback) {
    case Callback::update: return &updated_;
    case Callback::fixedUpdate: return &stepped_;
    case Callback::gui: return &drawingGui_;
    default:
      throw std::logic_error("only the update, the physics step and the immediate controls reach every behaviour");
  }
}

// Has to run while the behaviours still exist, as the test may look into them. `toStart_` is left
// out because its references turn null by themselves.
void Scene::forget(const std::function<bool(const Behaviour*)>& doomed) {
  for (std::vector<Behaviour*>* list : {&behaviours_, &updated_, &stepped_, &drawingGui_}) std::erase_if(*list, doomed);
}

void Scene::tell(Object& object, Callback callback, const std::function<void(Behaviour&)>& call) {
  if (!object.answers(callback)) return;
  // Activity is asked anew each time, so a callback that switches the object off ends the round.
  // Disabled components are called too.
  for (std::size_t i = 0; i < object.components_.size() && object.active(); ++i)
    if (Component& component = *object.components_[i]; component.type().answers(callback))
      guard(component, [&] { call(static_cast<Behaviour&>(component)); });
}

// Needs only `live_`, so behaviours that haven't started are told as well.
void Scene::tellAll(void (Behaviour::*callback)()) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& behaviour = *behaviours_[i];
    if (behaviour.live_) guard(behaviour, [&] { (behaviour.*callback)(); });
  }
}

void Scene::runRemovals() {
  // The list is swapped out first, so removals asked for by an `onDestroy` wait for the next run.
  for (const Ref<Component>& component : std::exchange(componentRemovals_, {})) {
    // Already gone, for instance because it was listed twice.
    if (!component) continue;
    Component* doomed = component.get();
    retire(*doomed);
    forget([doomed](const Behaviour* behaviour) { return behaviour == doomed; });
    Object& object = doomed->object();
    std::erase_if(object.components_, [doomed](const auto& other) { return other.get() == doomed; });
    // Rebuilt from those left, since two components may answer the same call. With masks 1 and 5,
    // removing the second leaves 1, while clearing its bits would leave 0.
    object.callbacks_ = 0;
    for (const auto& left : object.components_) object.callbacks_ |= left->type().callbacks;
  }

  std::vector<Object*> due;
  std::erase_if(removals_, [&](const Removal& removal) {
    const bool isDue = removal.object && removal.time <= engine_.clock().time;
    if (isDue) due.push_back(removal.object.get());
    return isDue || !removal.object;
  });
  // Done after the sweep, because the callbacks of removal may add to `removals_`.
  if (!due.empty()) removeTrees(due);
}

void Scene::retire(Component& component) {
  component.setEnabled(false);
  // A component that never woke gets no `onDestroy`.
  if (component.awake_) guard(component, [&] { component.onDestroy(); });
}

void Scene::removeScene(bool withPersistent) {
  std::vector<Object*> roots;
  // Only the mark on a root counts; children share its fate.
  for (const auto& object : objects_)
    if (!object->parent_ && (withPersistent || !object->persistent_)) roots.push_back(object.get());
  removeTrees(roots);
}

void Scene::removeTrees(const std::vector<Object*>& roots) {
  // As templates they can't be switched on again by what their components do on the way out.
  for (Object* root : roots) root->template_ = true;
  // Switches everything off, and ends its routines, before the first `onDestroy`, while all the
  // trees still stand.
  refreshActivity(roots);

  std::vector<Object*> trees;
  for (Object* root : roots) collectTree(*root, trees);
  std::unordered_set<const Object*> doomed;
  for (Object* object : trees)
    if (doomed.insert(object).second)
      for (const auto& component : object->components_) retire(*component);

  // Takes each root out of a parent that stays, which would otherwise keep a pointer to it.
  for (Object* root : roots) root->link(nullptr);
  // References to the components go null here, before anything is destroyed, and keep the object's
  // name for the message in `failAbsent`.
  for (Object* object : trees)
    for (const auto& component : object->components_) component->becomeAbsent(object->name_);
  forget([&](const Behaviour* behaviour) { return doomed.contains(&behaviour->object()); });
  std::erase_if(objects_, [&](const auto& object) { return doomed.contains(object.get()); });
}

void Scene::report(const Component& component, const AbsentReference& absent) {
  // A routine may use the fields of a component other than its host.
  std::optional<std::string> field = describeField(component, absent.reference);
  for (std::size_t i = 0; absent.reference && !field && i < behaviours_.size(); ++i)
    field = describeField(*behaviours_[i], absent.reference);

  // Reads, for example, `Door on "Hall/Door" stopped at Door.key: "Key" has been removed`. When no
  // field has the address, it says `a look-up`.
  const std::string fault = fmt::format("{} on \"{}\" stopped at {}: {}", component.type().name,
                                        component.object().path(), field.value_or("a look-up"), absent.problem);
  // The text itself is the key, so a fault that recurs each frame is logged once, but the same
  // fault under another path is logged separately.
  if (faults_.insert(fault).second) log::error("{}", fault);
}

}  // namespace vetla
