/*
 * Converts a binary glTF file into a Model. ModelReader parses it with tinygltf, then reads
 * materials, nodes with their meshes, the roots of the node tree and the clips, in that order,
 * since meshes copy their materials from the list made before. Positions, normals, rotations, bind
 * poses and clips are mirrored in z on the way, and linear colours are gamma encoded. Numbers come
 * in through readNumbers() or readProperty(), and a file that breaks a rule ends in fail(), which
 * throws a ContentError with the file's name.
 */
#include "platform/assets/model.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <limits>
#include <numeric>
#include <type_traits>

#include "platform/assets/assets.h"
#include "platform/assets/texture.h"

namespace vetla {
namespace {

// glTF is right-handed, so z changes sign.
Vec3 mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }
// A turn about z looks the same in a mirror that flips z, so z and w stay. Turns about x and y run
// the other way round.
Quat mirrored(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, rotation.z}; }
Mat4 mirrored(const Mat4& matrix) {
  // The mirror undoes itself: the right one takes a point back to the file's space, the matrix
  // acts there, and the left one returns it.
  const Mat4 mirror = glm::scale(Mat4(1), {1, 1, -1});
  return mirror * matrix * mirror;
}

float gammaEncoded(float linear) {
  // The sRGB curve, with its straight piece near black. A linear 0.5 becomes about 0.735, and
  // anything negative becomes 0. Values above 1 are left to packed() to limit.
  return linear <= 0.0031308f ? std::max(linear, 0.0f) * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Color gammaEncoded(Vec4 linear) {
  // Alpha is a share of cover and not an amount of light, so it stays linear.
  return {gammaEncoded(linear.r), gammaEncoded(linear.g), gammaEncoded(linear.b), linear.a};
}

template <class Stored>
float load(const unsigned char* bytes, bool normalized) {
  Stored stored;
  // Copied rather than read through a pointer, because the bytes may not be aligned for the type.
  std::memcpy(&stored, bytes, sizeof stored);
  // A normalized byte of 255 gives 1 and one of 51 gives 0.2; otherwise they stay 255 and 51.
  return normalized ? float(stored) / float(std::numeric_limits<Stored>::max()) : float(stored);
}

/// A whole number stays exact up to 16 million, which is more than any index reaches.
float loadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return load<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return load<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return load<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>(bytes, false);
    // readNumbers() rejects what is not finite, so a kind of number not listed here ends as a
    // broken model.
    default: return std::numeric_limits<float>::quiet_NaN();
  }
}

/// Converts one file, and trusts no index, offset or count in it.
class ModelReader {
 public:
  ModelReader(const std::filesystem::path& file, Assets& assets) : file_(file), assets_(assets) {}

  // To be called once for each reader, since the lists it fills are not cleared. Materials come
  // before nodes because readMesh() looks them up, and roots come after the nodes because a child
  // may stand later in the file than its parent.
  Model read() {
    parse();
    for (const tinygltf::Material& material : source_.materials) materials_.push_back(readMaterial(material));
    Model model;
    for (const tinygltf::Node& node : source_.nodes) model.nodes.push_back(readNode(node));
    model.roots = findRoots(model.nodes);
    for (const tinygltf::Animation& animation : source_.animations) model.clips.push_back(readClip(animation));
    return model;
  }

 private:
  [[noreturn]] void fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: broken model: {}", file_.string(), problem));
  }

  template <class T>
  const T& item(const std::vector<T>& list, int index, std::string_view what) const {
    // An index that glTF leaves out is -1 in tinygltf, so it fails here too. Callers for whom it
    // is optional test for that first.
    if (index < 0 || std::size_t(index) >= list.size()) fail(fmt::format("there is no {} {}", what, index));
    return list[index];
  }

  void parse() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // When the size can't be had the buffer stays empty, and the test below fails before anything
    // is opened.
    std::vector<unsigned char> bytes(error ? 0 : size);
    if (error || !std::ifstream(file_, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
      fail("the file can't be read");

    // Textures are shared and decoded elsewhere, so the parser is told that there are no other files.
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({[](const std::string&, void*) { return false; }, tinygltf::ExpandFilePath,
                           tinygltf::ReadWholeFile, tinygltf::WriteWholeFile, nullptr});
    // Accepts each image without decoding it, as readTexture() needs only its path.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    // Keeps the text that readExtras() parses again.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string problem, warning;
    try {
      // Both ways of failing, a false result and an exception, end in the same message below.
      if (parser.LoadBinaryFromMemory(&source_, &problem, &warning, bytes.data(), bytes.size())) return;
    } catch (const std::exception& exception) {
      problem = exception.what();
    }
    // The parser may list several problems on lines of their own; the first is enough for a
    // message of one line.
    fail(problem.substr(0, problem.find('\n')));
  }

  /// `width` numbers for each element. Those that the file leaves out, such as a colour's alpha, are 1.
  std::vector<float> readNumbers(int accessorIndex, int width) const {
    const auto& accessor = item(source_.accessors, accessorIndex, "accessor");
    const auto& view = item(source_.bufferViews, accessor.bufferView, "buffer view");
    const auto& bytes = item(source_.buffers, view.buffer, "buffer").data;
    const int storedWidth = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // An element with more numbers than `width` would spill into the next one. Sparse accessors
    // keep part of their data elsewhere, which is not read here.
    if (accessor.sparse.isSparse || stride <= 0 || numberSize <= 0 || storedWidth <= 0 || storedWidth > width)
      fail(fmt::format("accessor {} is of the wrong kind", accessorIndex));

    // The offset is compared first, because the subtraction is unsigned and would wrap round if
    // the offset were larger.
    const bool viewFits = view.byteOffset <= bytes.size() && view.byteLength <= bytes.size() - view.byteOffset;
    // The last element needs no padding after it: three of 12 bytes at a stride of 16 end at 2 *
    // 16 + 12 = 44, not 48. An empty accessor is refused, which also keeps `count - 1` from
    // wrapping, and callers can count on at least one element.
    if (!viewFits || accessor.count == 0 || std::max(accessor.count, accessor.byteOffset) > view.byteLength ||
        accessor.byteOffset + (accessor.count - 1) * stride + storedWidth * numberSize > view.byteLength)
      fail(fmt::format("accessor {} reaches past its data", accessorIndex));

    std::vector<float> numbers(accessor.count * width, 1);
    const unsigned char* first = bytes.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t element = 0; element < accessor.count; ++element)
      for (int column = 0; column < storedWidth; ++column)
        numbers[element * width + column] = loadNumber(first + element * stride + column * numberSize, accessor);
    // Later code compares and sorts these numbers, which a NaN would upset.
    if (!std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
      fail(fmt::format("accessor {} holds something that is no number", accessorIndex));
    return numbers;
  }

  template <class T>
  std::vector<T> readArray(int accessorIndex) const {
    // T must consist of floats and nothing else: 1 for a float, 3 for Vec3, 16 for Mat4. The
    // numbers can then be copied over it as they lie.
    constexpr int width = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression): T may be a float.
    const std::vector<float> numbers = readNumbers(accessorIndex, width);
    std::vector<T> array(numbers.size() / width);
    std::memcpy(static_cast<void*>(array.data()), numbers.data(), array.size() * sizeof(T));
    return array;
  }

  template <class T>
  T readProperty(const std::vector<double>& numbers, T usual) const {
    // tinygltf leaves the list empty where the file says nothing, and the usual value holds.
    if (numbers.empty()) return usual;
    // The count must match exactly, as the copy below writes as many numbers as the list has. A
    // Vec3 takes three, a Mat4 sixteen, column by column.
    if (numbers.size() * sizeof(float) != sizeof(T)) fail("a pose or colour has the wrong number of values");
    std::ranges::copy(numbers, glm::value_ptr(usual));
    return usual;
  }

  Material readMaterial(const tinygltf::Material& source) const {
    const auto& base = source.pbrMetallicRoughness;
    Material material;
    material.color = gammaEncoded(readProperty(base.baseColorFactor, Vec4(1)));
    material.doubleSided = source.doubleSided;
    // Either sign is enough: a glow of any colour but black, or the extension for unlit materials.
    material.unlit =
        readProperty(source.emissiveFactor, Vec3(0)) != Vec3(0) || source.extensions.contains("KHR_materials_unlit");
    // Any other mode leaves the alpha that a Material starts with.
    if (source.alphaMode == "MASK") material.alpha = Material::Alpha::cutOut;
    if (source.alphaMode == "BLEND") material.alpha = Material::Alpha::blended;
    if (base.baseColorTexture.index >= 0) material.texture = readTexture(base.baseColorTexture.index);
    return material;
  }

  Picture readTexture(int index) const {
    const std::string& path = item(source_.images, item(source_.textures, index, "texture").source, "image").uri;
    // An image stored inside the file has no path of its own.
    if (path.empty()) fail("a texture is packed into the model; keep it in a file of its own");
    try {
      // Paths count from the model's folder. Going through Assets lets models and scenes share one
      // texture.
      return assets_.pictureFile((file_.parent_path() / path).lexically_normal());
    } catch (const ContentError& error) {
      // Thrown again through fail(), so that the message names the model as well as the picture.
      fail(error.what());
    }
  }

  /// Hands each vertex its value of an attribute, if the primitive has that.
  template <class T, class Target>
  void readAttribute(const tinygltf::Primitive& primitive, const std::string& name, std::vector<Target>& vertices,
                     void (*assign)(std::type_identity_t<Target>&, T)) const {
    const auto found = primitive.attributes.find(name);
    // The vertices then keep the values they were made with.
    if (found == primitive.attributes.end()) return;
    const std::vector<T> values = readArray<T>(found->second);
    // An empty list takes its length from the attribute; one that has a length already must be
    // matched. readVertices() relies on the first for positions and on the second for the rest.
    if (vertices.empty()) vertices.resize(values.size());
    if (values.size() != vertices.size()) fail(name + " does not have one value for each vertex");
    for (std::size_t i = 0; i < values.size(); ++i) assign(vertices[i], values[i]);
  }

  void readVertices(const tinygltf::Primitive& primitive, Surface& surface) const {
    std::vector<Vec3>& positions = surface.positions;
    readAttribute<Vec3>(primitive, "POSITION", positions, [](Vec3& to, Vec3 value) { to = mirrored(value); });
    if (positions.empty()) fail("a mesh has no positions");
    std::vector<VertexLooks>& looks = surface.looks;
    // Sized before the other attributes are read, so that each is held to the number of positions.
    looks.resize(positions.size());
    readAttribute<Vec3>(primitive, "NORMAL", looks, [](VertexLooks& to, Vec3 value) { to.normal = mirrored(value); });
    readAttribute<Vec2>(primitive, "TEXCOORD_0", looks, [](VertexLooks& to, Vec2 value) { to.uv = value; });
    readAttribute<Vec2>(primitive, "TEXCOORD_1", looks, [](VertexLooks& to, Vec2 value) { to.lightMapUv = value; });
    // A colour stored without alpha has 1 there, from readNumbers().
    readAttribute<Vec4>(primitive, "COLOR_0", looks,
                        [](VertexLooks& to, Vec4 value) { to.color = packed(gammaEncoded(value)); });
  }

  std::vector<Binding> readBindings(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
    std::vector<Binding> all(vertexCount);
    readAttribute<Vec4>(primitive, "WEIGHTS_0", all, [](Binding& to, Vec4 value) { to.weights = value; });
    // Limited before it is converted, since a float out of range has no defined whole number.
    // Whether the skin has such a bone is checked in readMesh().
    readAttribute<Vec4>(primitive, "JOINTS_0", all,
                        [](Binding& to, Vec4 value) { to.bones = glm::clamp(value, 0.0f, 255.0f); });
    return all;
  }

  std::vector<std::uint32_t> readTriangles(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
    std::vector<std::uint32_t> indices;
    // Without indices the vertices are taken in turn: 0, 1, 2 is the first triangle and 3, 4, 5
    // the second.
    if (primitive.indices < 0) {
      indices.resize(vertexCount);
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      for (const float index : readArray<float>(primitive.indices)) {
        if (index < 0 || index >= float(vertexCount)) fail("a triangle names a vertex that isn't there");
        indices.push_back(std::uint32_t(index));
      }
    }
    // Strips, fans, lines and points are refused, so the swap below can go by threes.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) fail("a mesh is not made of triangles");
    // The mirror has turned each triangle inside out.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  std::vector<Mat4> readBindPoses(const tinygltf::Skin& skin) const {
    // The highest index that readBindings() lets through is 255.
    constexpr std::size_t mostBones = 256;
    if (skin.joints.empty() || skin.joints.size() > mostBones) fail("a skin must have 1 to 256 bones");
    // Called for its check alone, because readNode() hands these indices on as the node's bones.
    for (const int joint : skin.joints) item(source_.nodes, joint, "node");
    // By the glTF standard, missing matrices stand for identity.
    if (skin.inverseBindMatrices < 0) return std::vector(skin.joints.size(), Mat4(1));
    std::vector<Mat4> poses = readArray<Mat4>(skin.inverseBindMatrices);
    if (poses.size() != skin.joints.size()) fail("a skin does not have one bind pose for each bone");
    for (Mat4& pose : poses) pose = mirrored(pose);
    return poses;
  }

  Mesh readMesh(const tinygltf::Node& node) {
    // The skin is part of the key because bind poses and bindings are kept in the mesh, so the
    // same mesh under another skin is another one. No skin counts as -1. The reference stays
    // valid, as a map does not move its entries.
    Mesh& shared = meshes_[{node.mesh, node.skin}];
    if (shared) return shared;

    const tinygltf::Mesh& source = item(source_.meshes, node.mesh, "mesh");
    if (source.primitives.empty()) fail("a mesh is empty");
    // The box starts inside out, so that the first position sets both corners. There is one, since
    // a mesh needs a primitive and a primitive needs positions.
    MeshData mesh{.name = source.name, .min = Vec3(INFINITY), .max = Vec3(-INFINITY)};
    if (node.skin >= 0) mesh.inverseBindPoses = readBindPoses(item(source_.skins, node.skin, "skin"));
    for (const tinygltf::Primitive& primitive : source.primitives) {
      Surface& surface = mesh.surfaces.emplace_back();
      // The vertices come first, because triangles and bindings are checked against their number.
      readVertices(primitive, surface);
      surface.indices = readTriangles(primitive, surface.vertexCount());
      // A primitive that names no material keeps the default one.
      if (primitive.material >= 0) surface.material = item(materials_, primitive.material, "material");
      if (node.skin >= 0) surface.bindings = readBindings(primitive, surface.vertexCount());
      for (const Vec3 position : surface.positions) {
        mesh.min = glm::min(mesh.min, position);
        mesh.max = glm::max(mesh.max, position);
      }
      for (const Binding& binding : surface.bindings)
        for (int i = 0; i < 4; ++i) item(mesh.inverseBindPoses, binding.bones[i], "bone");
    }
    return shared = std::make_shared<const MeshData>(std::move(mesh));
  }

  /// From their text, because the parser's own copy has lost the empty maps, as in `MeshCollider: {}`.
  Value readExtras(const tinygltf::Node& node) const {
    return node.extras_json_string.empty() ? Value() : Value::parseYaml(node.extras_json_string, file_.string());
  }

  Model::Node readNode(const tinygltf::Node& source) {
    Model::Node node{.name = source.name, .children = source.children, .extras = readExtras(source)};
    node.position = readProperty(source.translation, Vec3(0));
    node.scale = readProperty(source.scale, Vec3(1));
    // glTF stores x, y, z, w, while Quat is made with w first. Without a rotation this is 0, 0, 0,
    // 1, which turns nothing.
    const Vec4 turn = readProperty(source.rotation, Vec4(0, 0, 0, 1));
    node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
    // A node may give one matrix in place of the three parts. It is taken apart into them, and
    // skew and perspective are dropped.
    if (!source.matrix.empty()) {
      Vec3 skew;
      Vec4 perspective;
      glm::decompose(readProperty(source.matrix, Mat4(1)), node.scale, node.rotation, node.position, skew, perspective);
    }
    // Done once for both ways of giving a pose. Scale needs no mirroring, since flipping z before
    // and after it cancels out.
    node.position = mirrored(node.position);
    node.rotation = mirrored(glm::normalize(node.rotation));
    if (source.mesh >= 0) node.mesh = readMesh(source);
    // readMesh() has checked the skin's index and its joints by now, so plain indexing will do.
    if (source.mesh >= 0 && source.skin >= 0) node.bones = source_.skins[source.skin].joints;
    return node;
  }

  std::vector<int> findRoots(const std::vector<Model::Node>& nodes) const {
    std::vector<int> parentCounts(nodes.size());
    for (const Model::Node& node : nodes)
      for (const int child : node.children) {
        // item() checks that the child exists before it is counted, which the walk below depends
        // on.
        if (item(parentCounts, child, "node") > 0) fail("a node has two parents");
        ++parentCounts[child];
      }
    std::vector<int> roots;
    for (int i = 0; i < int(nodes.size()); ++i)
      if (parentCounts[i] == 0) roots.push_back(i);

    std::vector<int> reached = roots;
    // The list grows while it is walked, hence the index instead of an iterator. Having at most
    // one parent, a node is added at most once, so the walk ends.
    for (std::size_t i = 0; i < reached.size(); ++i)
      std::ranges::copy(nodes[reached[i]].children, std::back_inserter(reached));
    // Nodes in a ring have no root above them and are not reached: with a lone node 0, and 1 and 2
    // each the other's child, one of three is. A file without nodes fails for want of a root.
    if (roots.empty() || reached.size() != nodes.size()) fail("its nodes do not form a tree");
    return roots;
  }

  Model::Track readTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
    using enum Model::Track::Property;
    // The track keeps the node's name, not its index. Values are read four wide, so a translation
    // or scale has 1 as its fourth number.
    Model::Track track{.node = item(source_.nodes, channel.target_node, "node").name,
                       .property = channel.target_path == "translation" ? position
                                   : channel.target_path == "rotation"  ? rotation
                                                                        : scale,
                       .times = readArray<float>(sampler.input),
                       .values = readArray<Vec4>(sampler.output)};
    // Cubic splines store three values for each key, so they fail here.
    if (track.times.size() != track.values.size() || !std::ranges::is_sorted(track.times))
      fail("a clip must have one value for each key, and its keys in order");
    for (Vec4& value : track.values) {
      // The same mirroring as in mirrored(), written as factors. A rotation still has the file's
      // order here, x, y, z, w, so x and y are the two that change sign.
      if (track.property == position) value *= Vec4(1, 1, -1, 1);
      if (track.property == rotation) value *= Vec4(-1, -1, 1, 1);
    }
    return track;
  }

  Model::Clip readClip(const tinygltf::Animation& animation) const {
    Model::Clip clip{.name = animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // These drive morph targets, which readMesh() does not take in.
      if (channel.target_path == "weights") continue;
      clip.tracks.push_back(readTrack(channel, item(animation.samplers, channel.sampler, "sampler")));
      // The keys are sorted and there is at least one, so the last is the latest. The clip is as
      // long as its longest track.
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    return clip;
  }

  std::filesystem::path file_;
  Assets& assets_;
  // The file as parsed, with its indices still unchecked; item() is the way to follow one.
  tinygltf::Model source_;
  // In the file's order, so that a primitive's index fits.
  std::vector<Material> materials_;
  std::map<std::pair<int, int>, Mesh> meshes_;  ///< By mesh and skin.
};

}  // namespace

ColorBytes packed(Color color) {
  constexpr float steps = 255;
  // Rounded because a plain conversion cuts off: 0.999 * 255 is 254.7, which should give 255 and
  // not 254. Out-of-range values are limited first to fit a byte.
  return glm::round(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * steps);
}

Model Model::read(const std::filesystem::path& file, Assets& assets) { return ModelReader(file, assets).read(); }

// A mesh keeps no note of its own, so its textures get it. Should one prove damaged, the message
// can name the scene.
void noteUse(const MeshData& mesh, const std::string& origin) {
  for (const Surface& surface : mesh.surfaces)
    if (surface.material.texture) surface.material.texture->use().note(origin);
}

void noteUse(const Model& model, const std::string& origin) {
  // Nodes may share a mesh or a texture; noting it again changes nothing, as the first origin
  // stays.
  for (const Model::Node& node : model.nodes)
    if (node.mesh) noteUse(*node.mesh, origin);
}

}  // namespace vetla
