/*
 * A small glTF file is put together in memory, written to a scratch folder and read back, to check
 * the change to the game's space. The same file is then damaged in one place at a time, or cut
 * short, and each reading must end in a ContentError that names the file. Pictures are treated
 * likewise, with a cut PNG and a JPEG whose Huffman tables are spoiled.
 */
#include "platform/assets/model.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/app/program.h"
#include "platform/assets/assets.h"
#include "support/game_test.h"
#include "support/shapes.h"

namespace vetla {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A skinned, textured triangle that faces glTF's +z, and a clip that moves its bone.
const std::string triangle = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 40}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 4}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"}],
  "images": [{"uri": "wood.png"}],
  "textures": [{"source": 0}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 0.5], "baseColorTexture": {"index": 0}}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "skins": [{"joints": [1]}],
  "nodes": [
    {"name": "Body", "mesh": 0, "skin": 0, "children": [1], "extras": {"tag": "golv", "MeshCollider": {}}},
    {"name": "Bone", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 0}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]
})";

// Copies the value's memory as it lies, so it suits only plain types, and gives glTF's
// little-endian numbers only on a little-endian machine.
template <class T>
std::string bytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Builds a binary glTF: a 12-byte header, then the JSON chunk and the data chunk, each led by its
// length and a four-character type.
std::string packed(std::string json) {
  // Chunks must end on a multiple of 4, and JSON is padded with spaces: 10 characters become 12.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // Nine floats take 36 bytes, and three indices with one byte of padding fill up the 40 that the
  // JSON declares. The clip reuses both: the indices 0, 1, 2 are its key times, and the corners
  // are its values.
  const std::string data = bytesOf(std::array{0.f, 0.f, 5.f, 1.f, 0.f, 5.f, 0.f, 1.f, 5.f}) + std::string{0, 1, 2, 0};
  // The type of the data chunk ends in a zero byte, which has to be added by itself because
  // appending a literal leaves its terminator out.
  const std::string chunks =
      bytesOf(int(json.size())) + "JSON" + json + bytesOf(int(data.size())) + "BIN" + '\0' + data;
  return "glTF" + bytesOf(2) + bytesOf(int(12 + chunks.size())) + chunks;
}

class ModelFile : public testing::Test {
 protected:
  // The triangle's material names wood.png, so the picture must exist before any model is read.
  ModelFile() { pictureOf(1, {Color{}})->pixels().writePng(folder.path() / "wood.png"); }

  Model read(const std::string& bytes) { return Model::read(folder.write("thing.glb", bytes), assets); }
  void expectRefused(const std::string& bytes, const std::string& why) {
    EXPECT_THAT([&] { read(bytes); }, ThrowsMessage<ContentError>(AllOf(HasSubstr("thing.glb"), HasSubstr(why))));
  }

  // The folder must be declared before the assets, which are constructed from its path.
  ScratchFolder folder;
  Assets assets{folder.path()};
};

TEST_F(ModelFile, IsBroughtIntoTheGamesSpace) {
  const Model model = read(packed(triangle));
  const Model::Node &body = model.nodes.at(0), &bone = model.nodes.at(1);
  // Going from glTF's space to the game's turns z around, so 3 becomes -3.
  EXPECT_EQ(bone.position, Vec3(1, 2, -3));
  // A quarter turn about y takes x to -z in glTF. With z mirrored that is the game's forward, so
  // the rotation has to be converted along with the positions.
  EXPECT_NEAR_POINT(bone.rotation * worldRight, worldForward, 1e-4f);
  EXPECT_EQ(Vec3(model.clips.at(0).tracks.at(0).values.at(1)), Vec3(1, 0, -5));
  // The last key time is 2, which is the clip's length.
  EXPECT_EQ(model.clips[0].length, 2);

  const Surface& surface = body.mesh->surfaces.at(0);
  const auto corner = [&](int i) { return surface.positions.at(surface.indices.at(i)); };
  // Mirroring z alone would leave this product at +z, while the triangle now has to face -z. The
  // order of the corners must therefore be reversed as well.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), Vec3(0, 0, -1));
  // The file's colour factor is linear, and 0.214 is about 0.5 in sRGB. Alpha isn't converted.
  EXPECT_NEAR(surface.material.color.r, 0.5f, 0.01f);
  EXPECT_EQ(surface.material.color.a, 0.5f);
  EXPECT_EQ(surface.material.texture, assets.pictureFile(folder.path() / "wood.png"));
  EXPECT_TRUE(body.extras.find("MeshCollider"));
}

TEST_F(ModelFile, ABrokenOneIsAnErrorThatNamesIt) {
  struct Damage {
    std::string was, is, why;
  };
  // The huge count is 2 to the 62nd plus 1; times 12 bytes it wraps around to 12 in 64 bits, so a
  // size check that multiplies first would let it pass. A count of 2 leaves index 2 without a
  // vertex, and giving Bone the child 0 makes the two nodes each other's children.
  for (const Damage& damage : std::vector<Damage>{
           {R"("count": 3, "type": "VEC3")", R"("count": 4, "type": "VEC3")", "reaches past"},
           {R"("count": 3, "type": "VEC3")", R"("count": 4611686018427387905, "type": "VEC3")", "reaches past"},
           {R"("count": 3, "type": "VEC3")", R"("count": 2, "type": "VEC3")", "a vertex that isn't there"},
           {R"("byteOffset": 36)", R"("byteOffset": 400)", "reaches past"},
           {R"("POSITION": 0)", R"("POSITION": 7)", "no accessor 7"},
           {R"("material": 0)", R"("material": 2)", "no material 2"},
           {R"("joints": [1])", R"("joints": [9])", "no node 9"},
           {R"("name": "Bone")", R"("children": [0])", "tree"},
           {R"("sampler": 0)", R"("sampler": 3)", "no sampler 3"},
           {"wood.png", "stone.png", "stone.png"},
           {R"("uri": "wood.png")", R"("uri": ".")", "can't be read"}}) {
    SCOPED_TRACE(damage.is);
    // Each damage is done to a fresh copy. If the text to be replaced isn't found, replace throws,
    // so an outdated entry fails and can't pass unnoticed.
    expectRefused(packed(std::string(triangle).replace(triangle.find(damage.was), damage.was.size(), damage.is)),
                  damage.why);
  }
  const std::string whole = packed(triangle);
  // The file is cut at 0, 37, 74 bytes and so on, which reaches the header, the JSON and the data,
  // and begins with an empty file.
  for (std::size_t length = 0; length < whole.size(); length += 37) expectRefused(whole.substr(0, length), "broken");
}

TEST(PictureFile, ABrokenOneIsAnErrorThatNamesIt) {
  const ScratchFolder folder;
  EXPECT_THAT([&] { Texture(folder.write("text.png", "no picture")); },
              ThrowsMessage<ContentError>(HasSubstr("text.png")));

  const std::filesystem::path cut = folder.path() / "cut.png";
  pictureOf(8, std::vector(64, Color{}))->pixels().writePng(cut);
  // The signature and header chunk of a PNG take 33 bytes, so at 50 the size can still be read and
  // the fault lies further in.
  std::filesystem::resize_file(cut, 50);
  EXPECT_THAT([&] { Pixels::read(cut); }, ThrowsMessage<ContentError>(HasSubstr("cut.png")));
}

// The decoder would read and write past its tables, and takes a JPEG's first marker after any number of 0xFF.
TEST(PictureFile, AJpegWithBrokenHuffmanTablesIsRefusedBeforeItIsDecoded) {
  const ScratchFolder folder;
  std::ifstream real(findGameRoot() / "assets/pictures/traps/lamp_red.jpg", std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(real), {}};
  std::string overfull = whole, unknown = whole;
  // After the marker come two bytes of length and one that names the table, so the 16 counts of
  // codes per length start at 5. Here they claim 32 codes of one bit, where only two can exist.
  overfull.replace(whole.find("\xff\xc4") + 5, 16, std::string(16, '\x20'));
  // Two bytes of marker, two of length, one for the number of components and one for the
  // component's id come before this byte.
  unknown[whole.find("\xff\xda") + 6] =
      '\x03';  // The first component's tables: the first of one kind, the fourth of the other.
  for (const auto& [bytes, why] :
       {std::pair{overfull, "Huffman tables"}, {"\xff" + overfull, "not a PNG or JPEG"}, {unknown, "Huffman tables"}}) {
    const std::filesystem::path file = folder.write("broken.jpg", bytes);
    // Both ways of opening a picture must refuse the file, whether or not the pixels are asked
    // for.
    for (const auto& read :
         std::initializer_list<std::function<void()>>{[&] { Texture{file}; }, [&] { Pixels::read(file); }})
      EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("broken.jpg"), HasSubstr(why))));
    EXPECT_FALSE(jpegTablesAreSound({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
  }
  // The untouched file passes, so the refusals above come from the damage and not from the picture
  // itself.
  EXPECT_TRUE(jpegTablesAreSound({reinterpret_cast<const std::uint8_t*>(whole.data()), whole.size()}));
}

}  // namespace
}  // namespace vetla
