#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/handles.h"

namespace vetla {

struct Model;

/// Finds the files under assets/ by name, and shares each among its users for as long as it has any.
/// One that is missing or broken is a ContentError.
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

  std::filesystem::path folder_;
  Cache<const Model> models_;
  Cache<SoundClip> sounds_;
  Cache<Texture> textures_;
};

}  // namespace vetla
