/*
 * Writes the input out as a model file, reads it back through Model::read and aborts if an
 * accepted model has an index out of range or a number that is not finite. A ContentError is a
 * proper refusal and ends the run quietly.
 */
#include <algorithm>
#include <cmath>

#include "fuzzer.h"
#include "platform/assets/assets.h"
#include "platform/assets/model.h"

namespace vetla {
namespace {

/// The game's textures are where a model in assets/models/ looks for them.
Assets& gameAssets() {
  // Made once for the process, since creating the same links again would throw. The paths start
  // from the current folder, so the fuzzer has to run where assets/ is.
  static Assets assets = [] {
    for (const char* folder : {"textures", "pictures"})
      std::filesystem::create_directory_symlink(std::filesystem::absolute("assets") / folder, ownFolder() / folder);
    return Assets(ownFolder());
  }();
  return assets;
}

// The sign is tested before the cast, which would turn -1 into a huge size.
bool inRange(int index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

}  // namespace
}  // namespace vetla

// A model is refused, naming its file, or each index in it leads somewhere and each number is finite.
void vetla::fuzz(std::string_view bytes) {
  Assets& assets = gameAssets();
  try {
    const Model model = Model::read(written(bytes, "models/fuzz/input.glb"), assets);
    const std::size_t nodes = model.nodes.size();
    require(!model.roots.empty());
    for (const int root : model.roots) require(inRange(root, nodes));
    for (const Model::Node& node : model.nodes) {
      require(finite(node.position) && finite(node.scale) && finite(node.rotation));
      for (const int other : node.children) require(inRange(other, nodes));
      for (const int other : node.bones) require(inRange(other, nodes));
      if (!node.mesh) continue;
      for (const Surface& surface : node.mesh->surfaces) {
        for (const std::uint32_t index : surface.indices) require(index < surface.vertexCount());
        require(surface.looks.size() == surface.vertexCount());
        for (const Vec3 position : surface.positions) require(finite(position));
        for (const VertexLooks& looks : surface.looks) require(finite(looks.normal));
        for (const Binding& binding : surface.bindings) {
          require(finite(binding.weights));
          // A binding's bones count within the node's own list, not the model's nodes: with 3
          // bones, 0 to 2 are valid.
          if (!node.bones.empty())
            for (int i = 0; i < 4; ++i) require(binding.bones[i] < node.bones.size());
        }
      }
    }
    for (const Model::Clip& clip : model.clips) {
      require(std::isfinite(clip.length));
      for (const Model::Track& track : clip.tracks) require(track.times.size() == track.values.size());
    }
  } catch (const ContentError&) {
  }
}
