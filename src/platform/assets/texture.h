#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/asset_use.h"
#include "platform/scene/math.h"

namespace vetla {

/// The picture decoder takes a JPEG's Huffman tables to hold at most 256 codes each and a scan to use only tables that
/// were given, and otherwise reads and writes past its own memory. False for a JPEG that breaks either, wherever the
/// decoder would read it.
bool jpegTablesAreSound(std::span<const std::uint8_t> bytes);

/// RGBA, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  Color at(int x, int y) const;

  static Pixels read(const std::filesystem::path& file);
  void writePng(const std::filesystem::path& file) const;
};

/// A picture. One from a file is decoded when it is first drawn, so a run that draws nothing never pays for it.
class Texture {
 public:
  /// Reads only the file's header; a ContentError if that is no picture's.
  explicit Texture(std::filesystem::path file);
  Texture(std::string name, Pixels pixels);
  /// A white picture made in memory, kept as how much of each pixel is covered: one byte a pixel, row by row from the
  /// top. It is white throughout.
  Texture(std::string name, glm::ivec2 size, std::vector<std::uint8_t> cover);

  const std::string& name() const { return name_; }
  /// The file that it is read from; empty for one made in memory.
  const std::filesystem::path& file() const { return file_; }
  Vec2 size() const { return size_; }
  /// A file that turns out to be damaged gives a plain grey. Safe on any thread.
  Pixels pixels() const;
  /// For pictures that move: a video, the device's camera.
  void replace(Pixels pixels);
  /// For a picture made in memory that its maker paints on where it lies, with no copy of its own: its pixels, which
  /// count as replaced.
  Pixels& repaint();
  /// Of a white picture made as its cover; else empty.
  const std::vector<std::uint8_t>& cover() const { return cover_; }
  /// As `repaint`, for a white picture made as its cover.
  std::vector<std::uint8_t>& repaintCover();
  /// How often it has been replaced.
  unsigned revision() const { return revision_; }

  AssetUse& use() { return use_; }
  const AssetUse& use() const { return use_; }

  /// Set by a maker that paints in white alone, so that only how much of each pixel is covered need be kept.
  bool whiteThroughout = false;

 private:
  std::string name_;
  Vec2 size_{0};
  std::filesystem::path file_;  ///< Empty if it is held in `pixels_`.
  Pixels pixels_;
  std::vector<std::uint8_t> cover_;
  unsigned revision_ = 0;
  AssetUse use_;
};

}  // namespace vetla
