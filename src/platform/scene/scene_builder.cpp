#include "platform/scene/scene_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "platform/app/engine.h"
#include "platform/assets/assets.h"
#include "platform/assets/model.h"
#include "platform/render/renderer.h"
#include "platform/scene/read_ahead.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_context.h"

namespace vetla {
namespace {

/// Deeper than this, a prefab must be naming itself.
constexpr int deepestNesting = 40;
/// The house is a few hundred units across; beyond this, physics and drawing lose their precision.
constexpr double farthest = 10000;

template <class T>
T readAs(const Value& value, Object& object) {
  SceneContext context(object);
  T result{};
  FieldType<T>::read(result, value, context);
  return result;
}

// A lone root with no pose of its own adds nothing, so the object can take its place. Two roots,
// or one at scale 2, become children instead.
bool mergesWithItsObject(const Model& model) {
  if (model.roots.size() != 1) return false;
  const Model::Node& root = model.nodes[model.roots.front()];
  return root.position == Vec3(0) && root.rotation == noRotation && root.scale == Vec3(1);
}

}  // namespace

/// In a scene with stand-ins, a name that leads nowhere gets one.
class SceneBuilder::Context final : public SceneContext {
 public:
  Context(SceneBuilder& builder, Object& owner) : SceneContext(owner), builder_(builder) {}

  Entity* resolve(const Value& path, const RefKind& kind) override {
    if (!builder_.usesStandIns_ || tryResolve(path, kind)) return SceneContext::resolve(path, kind);
    return builder_.standIn(kind, path.text());
  }

 private:
  SceneBuilder& builder_;
};

std::vector<Object*> SceneBuilder::build(const Value& description, const std::filesystem::path& folder) {
  ReadAhead readAhead(scene_.engine().assets(), scene_.engine().host().root / "content/prefabs", description, folder);
  readAhead_ = &readAhead;
  readFile(description, folder);
  // Only after all files are read, so that a part may name an object from any include. Its maps
  // are recorded last and so override the others.
  for (const Value* parts : sceneParts_) applyParts(*parts, nullptr);
  for (const Sayings& sayings : sayings_) readFields(sayings);
  // Which fields are unset is known only once all are read, and check must find the references
  // filled.
  if (usesStandIns_)
    for (const Sayings& sayings : sayings_) fillWithStandIns(*sayings.component);
  for (const Sayings& sayings : sayings_) check(sayings);
  readAhead_ = nullptr;
  return roots_;
}

void SceneBuilder::readFile(const Value& file, const std::filesystem::path& folder) {
  for (const auto& [key, value] : file.entries()) {
    if (key == "include") {
      for (const Value& name : value.items()) {
        const std::filesystem::path path = (folder / name.text()).lexically_normal();
        if (!std::filesystem::exists(path)) name.fail(fmt::format("there is no file {}", path.string()));
        // Also ends a circle of files that include each other, which would otherwise be read for
        // ever.
        if (!included_.insert(path).second) name.fail("this file is included twice");
        readFile(files_.emplace_back(readAhead_->take(path)), path.parent_path());
      }
    } else if (key == "objects") {
      for (const Value& object : value.items()) roots_.push_back(&makeObject(object, nullptr));
    } else if (key == "templates") {
      for (const Value& object : value.items()) makeObject(object, nullptr).template_ = true;
    } else if (key == "parts") {
      sceneParts_.push_back(&value);
    } else if (key == "stand_ins") {
      // Holds for the whole scene, wherever it stands, since it is not consulted before all files
      // are read.
      usesStandIns_ = value.flag();
    } else if (key != "room") {  // That one is for the art scripts.
      value.failUnknown("section", key, {"include", "objects", "templates", "parts", "room", "stand_ins"});
    }
  }
}

Object& SceneBuilder::makeObject(const Value& description, Object* parent) {
  Object& object = scene_.create({}, parent);
  describe(object, description);
  if (object.name().empty()) description.fail("this object needs a `name`");
  return object;
}

void SceneBuilder::describe(Object& object, const Value& description) {
  // Counts calls within calls, so ordinary children use up depth as well: the forty-first level
  // fails.
  if (++depth_ > deepestNesting) description.fail("a prefab here contains itself");
  const std::vector<const Value*> layers = withPrefabs(description);
  // The search runs backwards, so the most specific layer's model wins and the others are not
  // applied. It goes first, as the layers' keys and parts may alter its nodes.
  const auto withModel = std::find_if(layers.rbegin(), layers.rend(), [](auto* layer) { return layer->find("model"); });
  if (withModel != layers.rend()) applyModel(object, *(*withModel)->find("model"));

  // Plain keys are overwritten by later layers, but children add up: two from a prefab and one
  // from the object make three.
  for (const Value* layer : layers) {
    for (const auto& [key, value] : layer->entries()) applyKey(object, key, value);
    // Reaches the model's nodes and the children made so far, but not those that a later layer
    // adds.
    if (const Value* parts = layer->find("parts")) applyParts(*parts, &object);
  }
  --depth_;
}

/// The prefabs behind a description, the most basic first, and last the description itself.
std::vector<const Value*> SceneBuilder::withPrefabs(const Value& description) {
  std::vector<const Value*> layers{&description};
  while (const Value* name = layers.back()->find("prefab")) {
    // This chain is followed without describe, so depth_ does not see two prefabs that build on
    // each other.
    if (layers.size() > deepestNesting) name->fail("this prefab is its own prefab");
    if (!prefabs_.contains(name->text())) {
      const std::string file = fmt::format("content/prefabs/{}.yaml", name->text());
      if (!std::filesystem::exists(scene_.engine().host().root / file)) name->fail("there is no file " + file);
      prefabs_[name->text()] = readAhead_->take(scene_.engine().host().root / file);
    }
    layers.push_back(&prefabs_[name->text()]);
  }
  std::ranges::reverse(layers);
  return layers;
}

// An unfamiliar key is taken for a component type. `scale: 2` means 2 along each axis, and a layer
// of 40 becomes 31. `prefab`, `model` and `parts` are passed over because describe deals with
// them.
void SceneBuilder::applyKey(Object& object, const std::string& key, const Value& value) {
  if (key == "at") requireWithin(value, key, {-farthest, farthest});
  if (key == "name")
    object.setName(value.text());
  else if (key == "at")
    object.setLocalPosition(readAs<Vec3>(value, object));
  else if (key == "turn")
    object.setLocalAngles(readAs<Vec3>(value, object));
  else if (key == "scale")
    object.setLocalScale(value.isList() ? readAs<Vec3>(value, object) : Vec3(readAs<float>(value, object)));
  else if (key == "tag")
    object.setTag(value.text());
  else if (key == "layer")
    object.setLayer(std::clamp(readAs<int>(value, object), 0, 31));
  else if (key == "active")
    object.activeSelf_ = value.flag();
  else if (key == "children")
    for (const Value& child : value.items()) makeObject(child, &object);
  else if (key != "prefab" && key != "model" && key != "parts")
    addComponents(object, key, value);
}

void SceneBuilder::applyModel(Object& object, const Value& name) {
  try {
    object.model_ = scene_.engine().assets().model(name.text());
  } catch (const ContentError& error) {
    name.fail(error.what());
  }
  const Model& model = *object.model_;
  noteUse(model, name.origin());
  std::vector<Object*> nodes(model.nodes.size());
  const bool merges = mergesWithItsObject(model);
  if (merges) nodes[model.roots.front()] = &object;
  for (const int index : merges ? model.nodes[model.roots.front()].children : model.roots)
    makeNode(model, index, &object, nodes);

  // A merged root's extras are described onto the object itself. A `name` in them would stick, and
  // hide from makeObject that the description gives none.
  const std::string ownName = object.name();
  // Waits until the nodes are made, since a bone may have a higher index than its mesh. A node
  // that no root leads to stays null.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i]) continue;
    if (model.nodes[i].mesh) {
      auto& renderer = static_cast<Renderer&>(nthComponent(*nodes[i], *findComponentType(typeid(Renderer)), 0));
      renderer.mesh = model.nodes[i].mesh;
      for (const int bone : model.nodes[i].bones) renderer.bones.emplace_back(nodes[bone]);
    }
    describe(*nodes[i], model.nodes[i].extras);
  }
  object.setName(ownName);
}

void SceneBuilder::makeNode(const Model& model, int index, Object* parent, std::vector<Object*>& nodes) {
  const Model::Node& node = model.nodes[index];
  Object& object = scene_.create(node.name, parent);
  object.setLocalPosition(node.position);
  object.setLocalRotation(node.rotation);
  object.setLocalScale(node.scale);
  nodes[index] = &object;
  for (const int child : node.children) makeNode(model, child, &object, nodes);
}

void SceneBuilder::applyParts(const Value& parts, const Object* within) {
  const auto outOfReach = [within](const Object* object) {
    return within ? object == within || !object->isInside(*within) : object->inTemplate();
  };
  for (const auto& [path, description] : parts.entries()) {
    std::vector<Object*> matches = objectsAtPath(scene_, path);
    std::erase_if(matches, outOfReach);
    if (matches.empty()) {
      std::vector<std::string_view> names;
      for (const auto& object : scene_.objects_)
        if (!outOfReach(object.get())) names.push_back(object->name());
      description.failUnknown("part", path, names);
    }
    // The shortest path is the least deep.
    describe(*std::ranges::min(matches, {}, [](const Object* object) { return object->path().size(); }), description);
  }
}

// The n-th map speaks of the n-th component of its type. If a prefab lists two and the object
// gives a single map, that map alters the first and leaves the second alone.
void SceneBuilder::addComponents(Object& object, const std::string& typeName, const Value& value) {
  const ComponentType* type = findComponentType(typeName);
  if (!type) {
    std::vector<std::string_view> known{"name", "prefab", "model",  "at",       "turn", "scale",
                                        "tag",  "layer",  "active", "children", "parts"};
    for (const ComponentType* other : allComponentTypes()) known.push_back(other->name);
    value.failUnknown("component or key", typeName, known);
  }
  // A single map becomes a span of one over `value` itself, not a copy, as its address is kept.
  const std::span<const Value> maps = value.isList() ? std::span(value.items()) : std::span(&value, 1);
  for (std::size_t n = 0; n < maps.size(); ++n) {
    Component& component = nthComponent(object, *type, n);
    // Offers the next free place; a component already recorded keeps its old one. Places, not
    // pointers, because sayings_ may move as it grows.
    const auto [place, isNew] = sayingsIndex_.try_emplace(&component, sayings_.size());
    if (isNew) sayings_.push_back({&component, {}});
    sayings_[place->second].maps.push_back(&maps[n]);
  }
}

// Counts n down at each component of the type and attaches one if they run out. Since
// addComponents goes up from 0, at most one is missing at a time.
Component& SceneBuilder::nthComponent(Object& object, const ComponentType& type, std::size_t n) {
  for (const auto& component : object.components())
    if (&component->type() == &type && n-- == 0) return *component;
  return object.attach(type);
}

void SceneBuilder::readFields(const Sayings& sayings) {
  Component& component = *sayings.component;
  const FieldList fields = component.type().fields(component);
  Context context(*this, component.object());
  for (auto map = sayings.maps.begin(); map != sayings.maps.end(); ++map) {
    for (const Value::Entry& entry : (*map)->entries()) {
      if (entry.key == "enabled") {
        component.enabled_ = entry.value.flag();
        continue;
      }
      const Field& field = fields.named(entry.key, entry.value);
      // A prefab's reference need not lead anywhere if the object has its own.
      const auto overrides = [&](const Value* later) { return later->find(entry.key) != nullptr; };
      // Fields that are not references are read from each map in turn, so the last one wins.
      if (!field.operations->kind || std::none_of(map + 1, sayings.maps.end(), overrides))
        field.read(entry.value, context);
    }
  }
}

void SceneBuilder::check(const Sayings& sayings) {
  Component& component = *sayings.component;
  try {
    for (const Field& field : component.type().fields(component))
      if (field.isUnset() && !usesStandIns_) throw ContentError(fmt::format("set its field \"{}\"", field.name));
    component.validate();
  } catch (const ContentError& error) {
    // Points to the last map, the most specific. There is at least one, as addComponents adds a
    // map with each record.
    sayings.maps.back()->fail(
        fmt::format("{} on \"{}\": {}", component.type().name, component.object().path(), error.what()));
  }
}

void SceneBuilder::fillWithStandIns(Component& component) {
  for (const Field& field : component.type().fields(component))
    if (field.isUnset() && field.operations->kind)
      static_cast<AnyRef*>(field.address)->pointAt(standIn(*field.operations->kind, std::string(field.name)));
}

/// A template, and so for ever asleep. Fields of one type and name share it.
Entity* SceneBuilder::standIn(const RefKind& kind, const std::string& name) {
  const std::string fullName = fmt::format("{} (a stand-in {})", name, plainName(kind.type));
  Entity*& entity = standIns_[fullName];
  if (entity) return entity;
  Object& object = scene_.create(fullName, nullptr);
  object.template_ = true;
  if (!kind.accepts) return entity = &object;

  std::vector<const ComponentType*> candidates = allComponentTypes();
  if (const ComponentType* exact = findComponentType(kind.type)) candidates = {exact};
  for (const ComponentType* type : candidates) {
    if (!kind.accepts(*type->create())) continue;
    Component& component = object.attach(*type);
    // Recorded before its own fields are filled, so that a field leading back to the same name and
    // type finds this one instead of recursing for ever.
    entity = &component;
    fillWithStandIns(component);
    break;
  }
  return entity;
}

}  // namespace vetla
