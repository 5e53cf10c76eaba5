#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace vetla {

class ReadAhead;

/// Makes a scene's objects from its files: first all objects and components, then their fields, so that a reference
/// may point anywhere. Whatever is wrong is a ContentError with the file and line.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}

  /// The new objects that have no parent. None is active yet.
  std::vector<Object*> build(const Value& description, const std::filesystem::path& folder);

 private:
  class Context;

  /// What the model, the prefabs and the object itself say about one component, in that order.
  struct Sayings {
    Component* component;
    std::vector<const Value*> maps;
  };

  void readFile(const Value& file, const std::filesystem::path& folder);
  Object& makeObject(const Value& description, Object* parent);
  void describe(Object& object, const Value& description);
  std::vector<const Value*> withPrefabs(const Value& description);
  void applyKey(Object& object, const std::string& key, const Value& value);
  void applyModel(Object& object, const Value& name);
  void makeNode(const Model& model, int index, Object* parent, std::vector<Object*>& nodes);
  void applyParts(const Value& parts, const Object* within);
  void addComponents(Object& object, const std::string& typeName, const Value& value);
  Component& nthComponent(Object& object, const ComponentType& type, std::size_t n);

  void readFields(const Sayings& sayings);
  void check(const Sayings& sayings);
  Entity* standIn(const RefKind& kind, const std::string& name);
  void fillWithStandIns(Component& component);

  Scene& scene_;
  ReadAhead* readAhead_ = nullptr;  ///< While building.
  std::vector<Object*> roots_;
  std::deque<Value> files_;
  std::set<std::filesystem::path> included_;
  std::map<std::string, Value> prefabs_;
  int depth_ = 0;
  std::vector<const Value*> sceneParts_;
  std::vector<Sayings> sayings_;
  std::unordered_map<const Component*, std::size_t> sayingsIndex_;
  bool usesStandIns_ = false;
  std::map<std::string, Entity*> standIns_;
};

}  // namespace vetla
