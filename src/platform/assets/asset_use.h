#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace vetla {

/// Where a scene first names a picture or a sound, and whether it has been found damaged while the game runs. Such a
/// file passed the check of its header at load, so the game goes on without it rather than end.
class AssetUse {
 public:
  /// "file:line" of a scene; only the first is kept.
  void note(const std::string& origin);
  const std::string& origin() const { return origin_; }

  /// Logs the problem, naming the scene that uses the file, the first time only. Safe on any thread.
  void liveWithDamage(std::string_view problem, std::string_view instead) const;
  bool damaged() const { return damaged_; }

 private:
  std::string origin_;
  mutable std::atomic<bool> damaged_ = false;
};

}  // namespace vetla
