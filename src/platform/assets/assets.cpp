/*
 * Turns the names of models, sounds and pictures into files, and shares what is loaded through
 * caches of weak pointers. The public methods find the file and leave the caching to share(). The
 * FieldType functions below let a scene name an asset: they load it, note the scene as its user,
 * and report a ContentError at the value that named it.
 */
#include "platform/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/model.h"
#include "platform/assets/texture.h"
#include "platform/audio/sound_clip.h"

namespace vetla {
namespace {

std::filesystem::path findFile(const std::filesystem::path& stem, std::initializer_list<const char*> endings) {
  // The order of the endings matters: a .png is taken before a .jpg of the same name. They are
  // appended to the text, so a dot within a name does no harm.
  for (const char* ending : endings)
    if (std::filesystem::exists(stem.string() + ending)) return stem.string() + ending;
  throw ContentError(
      fmt::format("there is no file {}{}; check the name, or make it with art/make", stem.string(), *endings.begin()));
}

Mesh firstMesh(const std::shared_ptr<const Model>& model) {
  const auto node = std::ranges::find_if(model->nodes, [](const Model::Node& node) { return bool(node.mesh); });
  if (node == model->nodes.end()) throw ContentError("this model has no mesh");
  // The mesh has an owner of its own, so it can outlive the model it came from.
  return node->mesh;
}

void load(Sound& sound, const std::string& name, Assets& assets) { sound = assets.sound(name); }
void load(Picture& picture, const std::string& name, Assets& assets) { picture = assets.picture(name); }
Mesh meshOf(const std::shared_ptr<const Model>& model, std::string_view nodeName) {
  const auto node = std::ranges::find(model->nodes, nodeName, &Model::Node::name);
  if (node == model->nodes.end() || !node->mesh)
    throw ContentError(fmt::format("this model has no mesh called {}", nodeName));
  return node->mesh;
}

void load(Mesh& mesh, const std::string& name, Assets& assets) {
  // Without a '#' the whole name is the model's; otherwise the rest, after the first '#', names
  // the node.
  const std::size_t mark = name.find('#');
  mesh = mark == std::string::npos
             ? firstMesh(assets.model(name))
             : meshOf(assets.model(name.substr(0, mark)), std::string_view(name).substr(mark + 1));
}

void noteUse(SoundClip& sound, const std::string& origin) { sound.use().note(origin); }
void noteUse(Texture& picture, const std::string& origin) { picture.use().note(origin); }

std::string nameOf(const SoundClip& sound) { return sound.name(); }
std::string nameOf(const Texture& picture) { return picture.name(); }
std::string nameOf(const MeshData& mesh) { return mesh.name; }

}  // namespace

template <class T, class Load>
std::shared_ptr<T> Assets::share(Cache<T>& cache, const std::string& key, Load load) {
  {
    // The lock is dropped before load(), which may be slow. Loading a model also comes back here
    // for its pictures, and would deadlock on a mutex still held.
    const std::lock_guard lock(mutex_);
    // An unknown key gets an empty slot, and an asset without users leaves an expired one. Both
    // give null, and so does the slot after a load that threw, which is then tried again.
    if (std::shared_ptr<T> asset = cache[key].lock()) return asset;
  }
  std::shared_ptr<T> made = load();
  const std::lock_guard lock(mutex_);
  std::weak_ptr<T>& slot = cache[key];
  if (std::shared_ptr<T> asset = slot.lock()) return asset;  // Another thread read it meanwhile.
  slot = made;
  return made;
}

std::shared_ptr<const Model> Assets::model(const std::string& name) {
  return share(models_, name, [&] {
    return std::make_shared<const Model>(Model::read(findFile(folder_ / "models" / name, {".glb"}), *this));
  });
}

Sound Assets::sound(const std::string& name) {
  return share(sounds_, name,
               [&] { return std::make_shared<SoundClip>(name, findFile(folder_ / "sounds" / name, {".ogg"})); });
}

Picture Assets::picture(const std::string& name) {
  // Looked for each time, because the cache goes by the path with its ending, which models use as
  // well.
  return pictureFile(findFile(folder_ / "pictures" / name, {".png", ".jpg"}));
}

Picture Assets::pictureFile(const std::filesystem::path& file) {
  // So that models/../pictures/a.png and pictures/a.png share one texture.
  const std::filesystem::path path = file.lexically_normal();
  return share(textures_, path.string(), [&] { return std::make_shared<Texture>(path); });
}

template <class Data>
void FieldType<Asset<Data>>::read(Asset<Data>& asset, const Value& name, FieldContext& context) {
  const std::string& text = name.text();
  try {
    load(asset, text, context.assets());
    noteUse(*asset, name.origin());
  } catch (const ContentError& error) {
    name.fail(error.what());
  }
}

template <class Data>
Value FieldType<Asset<Data>>::write(const Asset<Data>& asset) {
  // A field without an asset is written as an empty value.
  return asset ? Value(nameOf(*asset)) : Value();
}

// The bodies above are seen in this file alone, so each kind of asset must be instantiated here. A
// new kind also needs its load(), noteUse() and nameOf().
template struct FieldType<Sound>;
template struct FieldType<Picture>;
template struct FieldType<Mesh>;

}  // namespace vetla
