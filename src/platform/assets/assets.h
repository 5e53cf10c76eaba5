#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/assets/handles.h"

namespace vetla {

struct Model;

/// Finds the files under assets/ by name, and shares each among its users for as long as it has any.
/// One that is missing or broken is a ContentError. Safe on any thread.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::shared_ptr<const Model> model(const std::string& name);
  Sound sound(const std::string& name);
  Picture picture(const std::string& name);
  /// For the textures that models name by path.
  Picture pictureFile(const std::filesystem::path& file);

 private:
  template <class T>
  using Cache = std::map<std::string, std::weak_ptr<T>>;

  /// The one that `cache` holds for `key`, or else a new one from `load`.
  template <class T, class Load>
  std::shared_ptr<T> share(Cache<T>& cache, const std::string& key, Load load);

  std::filesystem::path folder_;
  std::mutex mutex_;  ///< For the caches; a file is read outside it, so that several can be read at once.
  Cache<const Model> models_;
  Cache<SoundClip> sounds_;
  Cache<Texture> textures_;
};

}  // namespace vetla
