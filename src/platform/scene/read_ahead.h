#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/value.h"

namespace vetla {

class Assets;
struct Model;

/// Reads on all cores the files that building a scene will ask for, the files that they include and the prefabs and
/// models that they name, so that building finds them ready. It only looks ahead: what it can't read is left for the
/// builder, which reads it again and says what is wrong with it.
class ReadAhead {
 public:
  /// `prefabs` is the folder of the prefab files, which a description names without their folder or ending.
  ReadAhead(Assets& assets, std::filesystem::path prefabs, const Value& description,
            const std::filesystem::path& folder);
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  ~ReadAhead();

  /// The file parsed, as read ahead; or else read now.
  Value take(const std::filesystem::path& file);

 private:
  class Readers;

  std::map<std::filesystem::path, Value> files_;
  std::vector<std::shared_ptr<const Model>> models_;  ///< Held while the builder takes its share of them.
};

}  // namespace vetla
