#pragma once

#include <memory>

#include "platform/scene/fields.h"

namespace vetla {

class SoundClip;
class Texture;
struct MeshData;

/// A share in something loaded. As a scene field it is written by name, and must be set unless it is Optional.
template <class Data>
struct Asset : std::shared_ptr<Data> {
  Asset() = default;
  Asset(std::shared_ptr<Data> data) : std::shared_ptr<Data>(std::move(data)) {}
};

using Sound = Asset<SoundClip>;
using Picture = Asset<Texture>;
/// Written as the name of a model, whose first mesh it is, or as the model's name and a node's, as in
/// `figures/vetla#Body`.
using Mesh = Asset<const MeshData>;

template <class Data>
struct FieldType<Asset<Data>> {
  static void read(Asset<Data>& asset, const Value& name, FieldContext& context);
  static Value write(const Asset<Data>& asset);
  static bool isUnset(const Asset<Data>& asset) { return !asset; }
};

}  // namespace vetla
