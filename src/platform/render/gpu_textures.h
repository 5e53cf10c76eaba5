#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <optional>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/assets/texture.h"
#include "platform/render/gl.h"
#include "platform/render/gpu_cache.h"

namespace vetla {

enum class Sampling {
  tiled,   ///< Repeats, with mipmaps: a material.
  flat,    ///< Stops at its edges, without mipmaps: a light map, or a picture on the screen.
  shrunk,  ///< Stops at its edges, with mipmaps.
};

/// Pictures as the graphics card holds them.
class GpuTextures {
 public:
  /// Fine filtering keeps floors sharp into the distance, at several times the cost. A picture from a file, once made
  /// as the driver keeps it, is kept in `kept` too, if that is given, so that a later run reads it whole rather than
  /// decoding it and making its mipmaps again.
  explicit GpuTextures(bool fineFiltering = false, std::filesystem::path kept = {});
  ~GpuTextures();

  struct Preparing {
    Picture picture;
    Sampling sampling;
  };

  /// Decodes and uploads those that are new, with their mipmaps, on all cores.
  void prepare(std::vector<Preparing> pictures);
  /// Starts reading and decoding one that is soon to be shown, on a thread of its own, so that the frame that first
  /// shows it need not wait for that. The driver is handed it only then, and until then holds nothing of it.
  void expect(const Picture& picture, Sampling sampling);
  void bind(int unit, const Picture& picture, Sampling sampling);
  /// Whether it has been bound since this was last asked.
  bool takeWasShown(const Picture& picture);
  /// Sends drawing to the picture, until another framebuffer is bound.
  void drawInto(const Picture& picture);
  /// Lets go of the copies of pictures that are gone, and of those that were expected and are held by nothing else.
  void forgetUnused();

 private:
  struct Target {
    gl::Framebuffer framebuffer;
    gl::Renderbuffer depth;
  };
  /// A still picture as the driver is to keep it.
  struct Stored;
  /// One that is being decoded, as `expect` began it.
  struct Expected;

  struct Copy {
    gl::Texture texture;
    std::optional<unsigned> revision;
    bool hasMipmaps = false;
    bool fixedSize = false;  ///< Its storage is made once, at its size, and the driver keeps nothing else.
    bool shown = false;
    std::optional<Target> target;

    /// The first of a still picture, made once: the picture and its mipmaps, the largest first.
    void store(const Stored& stored, unsigned newRevision);
    /// A picture that changes, or is drawn into.
    void upload(const Texture& picture);
  };

  Copy& bindCurrentCopy(const Picture& picture, Sampling sampling);
  /// What `expect` decoded for it, if it suits; else it is decoded now.
  Stored storedOf(const Picture& picture, Sampling sampling);
  /// As the driver is to keep it: read from `kept_`, or decoded and then kept there. Safe on any thread.
  Stored made(const Texture& picture, Sampling sampling) const;

  const std::filesystem::path kept_;
  GpuCache<Texture, Copy> cache_;
  std::list<Expected> expected_;
  std::array<gl::Sampler, 3> samplers_;  ///< By `Sampling`.
};

}  // namespace vetla
