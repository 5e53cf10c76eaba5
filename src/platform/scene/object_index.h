#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vetla {

class Object;

/// The objects that bear each name, or each tag, in the order in which they got it.
class ObjectIndex {
 public:
  void add(const std::string& key, Object& object) { objects_[key].push_back(&object); }

  void remove(const std::string& key, Object& object) {
    const auto found = objects_.find(key);
    if (found == objects_.end()) return;
    std::erase(found->second, &object);
    if (found->second.empty()) objects_.erase(found);
  }

  const std::vector<Object*>& operator[](std::string_view key) const {
    static const std::vector<Object*> none;
    const auto found = objects_.find(key);
    return found == objects_.end() ? none : found->second;
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> objects_;
};

}  // namespace vetla
