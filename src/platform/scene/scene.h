#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/value.h"

namespace vetla {

class Behaviour;
class Engine;
class ObjectIndex;
class Scheduler;

/// Owns every object and calls their components. Loading another scene replaces all but the persistent objects.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  /// Its place in the scene list, or -1.
  int index() const;
  /// At the end of the frame.
  void requestLoad(std::string name) { requested_ = std::move(name); }
  void requestLoad(int index);

  // Look-ups see active objects only, and never templates.
  Ref<Object> find(std::string_view name) const;
  Ref<Object> findWithTag(std::string_view tag) const;
  std::vector<Ref<Object>> findAllWithTag(std::string_view tag) const;
  template <class T>
  Ref<T> findComponent() const {
    for (const auto& object : objects_)
      if (T* found = object->active() ? object->find<T>() : nullptr) return found;
    return {};
  }

  /// A copy of `original`, named after it with "(Clone)" added.
  Object& place(const Ref<Object>& original, Vec3 position, Quat rotation);
  /// The same, at the position and rotation of `where`.
  Object& place(const Ref<Object>& original, const Object& where);
  /// The same, as the last child of `parent`, with the original's local pose.
  Object& placeInside(const Ref<Object>& original, Object& parent);

  // The rest is for the platform and the tools.

  void load(const std::string& name);
  void loadFirst() { load(sceneList().front().name); }
  /// Loads a scene that is not in the list. What it includes is looked for in `folder`.
  void load(const std::string& name, const Value& description, const std::filesystem::path& folder);
  /// Removes every object, the persistent ones too.
  void clear();
  /// By name or path, active or not; null if there is none.
  Object* lookUp(std::string_view path) const;
  /// Active or not, templates too.
  const std::vector<Object*>& allNamed(std::string_view name) const;
  /// Active or not, without the templates.
  std::vector<Object*> allObjects() const;

  /// Runs game code on behalf of `component`. If it uses something absent, that ends it and is logged.
  template <class Action>
  void guard(const Component& component, Action&& action) {
    try {
      action();
    } catch (const AbsentReference& absent) {
      report(component, absent);
    }
  }
  /// Guards a call to each behaviour of `object` that answers `callback`, enabled or not, for as long as the object
  /// stays active.
  void tell(Object& object, Callback callback, const std::function<void(Behaviour&)>& call);
  void tellAll(void (Behaviour::*callback)());
  /// Each use of something absent, as it was logged.
  const std::set<std::string>& faults() const { return faults_; }

  void runStarts();
  void runFixedUpdates();
  void runUpdates();
  /// Guards a call to each live behaviour that answers `callback`, having started those that are due.
  void runOnLive(Callback callback, const std::function<void(Behaviour&)>& call);
  void runRemovals();
  void runRequestedLoad();
  Scheduler& scheduler() const { return *scheduler_; }

 private:
  friend class Component;
  friend class Object;
  friend class SceneBuilder;

  struct Listing {
    std::string name, file;
  };
  struct Removal {
    Ref<Object> object;
    double time;
  };

  const std::vector<Listing>& sceneList() const;
  Object& create(std::string name, Object* parent);
  Object& copyTree(const Object& original, Object* parent, std::vector<std::pair<const Object*, Object*>>& pairs);
  Object& copy(const Object& original, Object* parent);
  void refreshActivity(const std::vector<Object*>& roots);
  void collectActivityChanges(Object& object, std::vector<Ref<Component>>& changed);
  void refresh(Component& component);
  void retire(Component& component);
  void removeTrees(const std::vector<Object*>& roots);
  void removeScene(bool withPersistent);
  void report(const Component& component, const AbsentReference& absent);
  std::vector<Behaviour*>* answering(Callback callback);
  void forget(const std::function<bool(const Behaviour*)>& doomed);

  Engine& engine_;
  std::string name_;
  mutable std::vector<Listing> sceneList_;
  std::optional<std::string> requested_;
  std::unique_ptr<ObjectIndex> byName_, byTag_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<Behaviour*> behaviours_;  ///< All that have woken, in that order.
  /// The same, less those without code for the callback that is sent to all of them every frame or step.
  std::vector<Behaviour*> updated_, stepped_, drawingGui_;
  std::vector<Ref<Behaviour>> toStart_;
  std::vector<Removal> removals_;
  std::vector<Ref<Component>> componentRemovals_;
  std::set<std::string> faults_;
};

}  // namespace vetla
