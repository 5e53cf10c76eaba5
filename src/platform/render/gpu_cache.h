#pragma once

#include <memory>
#include <unordered_map>

namespace vetla {

/// The graphics card's copies of assets, each kept for as long as its asset lives.
template <class Source, class Copy>
class GpuCache {
 public:
  /// A new one is made from `arguments`.
  template <class... Arguments>
  Copy& copyOf(const std::shared_ptr<Source>& source, const Arguments&... arguments) {
    Entry& entry = entries_[source.get()];
    if (entry.source.expired()) entry = {source, std::make_unique<Copy>(arguments...)};
    return *entry.copy;
  }

  bool holds(const std::shared_ptr<Source>& source) const {
    const auto found = entries_.find(source.get());
    return found != entries_.end() && !found->second.source.expired();
  }

  void forgetUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<Source> source;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace vetla
