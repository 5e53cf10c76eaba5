/*
 * Keeps the table of component types, which can be looked up by scene name or by C++ class.
 * `byName` owns the entries and `byType` points into them, which works because a `std::map` never
 * moves its elements.
 */
#include "platform/scene/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>

namespace vetla {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};

/// Filled before `main`, from many files in no fixed order.
Registry& registry() {
  // Built at the first call, so it is ready for whichever file registers first.
  static Registry instance;
  return instance;
}

}  // namespace

const Method* ComponentType::findMethod(std::string_view methodName) const {
  const auto found = std::ranges::find(methods, methodName, &Method::name);
  return found == methods.end() ? nullptr : &*found;
}

void addComponentType(ComponentType type) {
  // If the name is taken, the first entry stays and the new type is dropped from both maps.
  const ComponentType& added = registry().byName.emplace(type.name, type).first->second;
  registry().byType.emplace(*added.type, &added);
}

const ComponentType* findComponentType(std::string_view name) {
  const auto found = registry().byName.find(name);
  return found == registry().byName.end() ? nullptr : &found->second;
}

const ComponentType* findComponentType(const std::type_info& type) {
  const auto found = registry().byType.find(type);
  return found == registry().byType.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> allComponentTypes() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : registry().byName) all.push_back(&type);
  return all;
}

std::string plainName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // `vetla::Object` gives `Object`; without a colon `rfind` gives `npos`, and adding 1 wraps to 0,
  // which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace vetla
