/*
 * Finds what a name in a scene file refers to, as seen from the object that owns the context.
 * objectsAtPath gathers the candidates, nearest picks the one closest in the tree, tryResolve
 * takes its component, and resolve turns a failure into a message. Paths that start with a dot are
 * walked step by step by follow instead.
 */
#include "platform/scene/scene_context.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

std::string_view takeLastName(std::string_view& path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
  const std::string_view name = path.substr(slash + 1);
  path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  return name;
}

// Ancestors that do not match are passed over. With "house/door" left, a handle at
// house/hall/door/handle meets door, skips hall and meets house, so it lies below.
bool liesBelow(const Object& object, std::string_view path) {
  for (const Object* above = object.parent(); above && !path.empty(); above = above->parent())
    if (std::string_view rest = path; takeLastName(rest) == above->name()) path = rest;
  return path.empty();
}

/// Steps up from `from` to a shared ancestor, then steps down from there to `to`.
std::pair<int, int> treeDistance(const Object& from, const Object& to) {
  const Object* shared = &from;
  while (shared && !to.isInside(*shared)) shared = shared->parent();
  const int sharedDepth = shared ? shared->depth() : 0;
  return {from.depth() - sharedDepth, to.depth() - sharedDepth};
}

}  // namespace

std::vector<Object*> objectsAtPath(const Scene& scene, std::string_view path) {
  std::vector<Object*> matches = scene.allNamed(takeLastName(path));
  std::erase_if(matches, [path](const Object* object) { return !liesBelow(*object, path); });
  return matches;
}

Assets& SceneContext::assets() { return owner_.scene().engine().assets(); }

Entity* SceneContext::resolve(const Value& path, const RefKind& kind) {
  if (Entity* entity = tryResolve(path, kind)) return entity;
  if (kind.isTemplate) path.fail(fmt::format("there is no template \"{}\"; add it under `templates:`", path.text()));
  // Asks again for the object alone, to tell a missing component from a missing object.
  if (const Object* object = nearest(path, false))
    path.fail(fmt::format("\"{}\" has no {}; add one, or name another object", object->path(), plainName(kind.type)));
  std::vector<std::string_view> names;
  for (const Object* object : owner_.scene().allObjects()) names.push_back(object->name());
  path.failUnknown("object", path.text(), names);
}

Entity* SceneContext::tryResolve(const Value& path, const RefKind& kind) const {
  Object* object = nearest(path, kind.isTemplate);
  if (!object || !kind.accepts) return object;
  // Only the nearest object is asked; a farther one of the same name is not tried, even if it has
  // the component.
  for (const auto& component : object->components())
    if (kind.accepts(*component)) return component.get();
  return nullptr;
}

Object* SceneContext::nearest(const Value& path, bool isTemplate) const {
  if (path.text().starts_with('.')) return follow(path.text());

  std::vector<Object*> matches = objectsAtPath(owner_.scene(), path.text());
  std::erase_if(matches, [&](const Object* object) {
    // Templates are named by their root. Other references see inside a template only from within
    // it.
    if (isTemplate) return !object->inTemplate() || object->parent();
    return object->inTemplate() && &object->root() != &owner_.root();
  });
  // Steps up count before steps down: (1, 5) is nearer than (2, 1).
  const auto distance = [this](const Object* object) { return treeDistance(owner_, *object); };
  std::ranges::stable_sort(matches, {}, distance);
  if (matches.size() > 1 && distance(matches[0]) == distance(matches[1]))
    path.fail(fmt::format("this could be \"{}\" or \"{}\"; write more of its path, or rename one", matches[0]->path(),
                          matches[1]->path()));
  return matches.empty() ? nullptr : matches.front();
}

Object* SceneContext::follow(std::string_view relativePath) const {
  // For "../lamp", the recursion first goes up to the parent, then lamp is sought below it. A
  // missing step gives null.
  const std::string_view name = takeLastName(relativePath);
  Object* from = relativePath.empty() ? &owner_ : follow(relativePath);
  if (!from || name == ".") return from;
  return name == ".." ? from->parent() : from->findDescendant(name);
}

}  // namespace vetla
