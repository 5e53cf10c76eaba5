#include "platform/render/gpu_textures.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <future>
#include <list>
#include <thread>

namespace vetla {
namespace {

using namespace std::chrono_literals;

void configure(GLuint sampler, GLint wrap, GLint shrinkFilter) {
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinkFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

GpuTextures::GpuTextures(bool fineFiltering) {
  constexpr float fineAnisotropy = 8;
  const GLint betweenMipmaps = fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  configure(samplers_[int(Sampling::tiled)], GL_REPEAT, betweenMipmaps);
  configure(samplers_[int(Sampling::flat)], GL_CLAMP_TO_EDGE, GL_LINEAR);
  configure(samplers_[int(Sampling::shrunk)], GL_CLAMP_TO_EDGE, betweenMipmaps);
  if (fineFiltering && gl::hasExtension("GL_EXT_texture_filter_anisotropic"))
    glSamplerParameterf(samplers_[int(Sampling::tiled)], GL_TEXTURE_MAX_ANISOTROPY_EXT, fineAnisotropy);
}

void GpuTextures::prepare(std::vector<Picture> pictures) {
  std::erase_if(pictures, [&](const Picture& picture) { return !picture || cache_.copyOf(picture).revision; });
  std::sort(pictures.begin(), pictures.end());
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());

  // The largest are begun first and each is uploaded as it is ready, so that no large one holds the others up.
  std::ranges::sort(pictures, std::greater(),
                    [](const Picture& picture) { return picture->size().x * picture->size().y; });
  std::list<std::pair<Picture, std::future<Pixels>>> decoding;
  const auto isReady = [](const auto& job) { return job.second.wait_for(0s) == std::future_status::ready; };
  for (auto next = pictures.begin(); next != pictures.end() || !decoding.empty();) {
    for (; next != pictures.end() && decoding.size() <= std::thread::hardware_concurrency(); ++next)
      decoding.emplace_back(*next, std::async(std::launch::async, &Texture::pixels, next->get()));
    const auto job = std::find_if(decoding.begin(), std::prev(decoding.end()), isReady);
    cache_.copyOf(job->first).upload(job->second.get(), job->first->revision());
    decoding.erase(job);
  }
}

void GpuTextures::bind(int unit, const Picture& picture, Sampling sampling) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindSampler(unit, samplers_[int(sampling)]);
  Copy& copy = bindCurrentCopy(picture);
  copy.shown = true;
  if (sampling != Sampling::flat && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

bool GpuTextures::takeWasShown(const Picture& picture) { return std::exchange(cache_.copyOf(picture).shown, false); }

void GpuTextures::drawInto(const Picture& picture) {
  Copy& copy = bindCurrentCopy(picture);
  copy.hasMipmaps = false;
  glBindTexture(GL_TEXTURE_2D, 0);
  if (copy.target) return glBindFramebuffer(GL_FRAMEBUFFER, copy.target->framebuffer);

  const Target& target = copy.target.emplace();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, picture->size().x, picture->size().y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
}

GpuTextures::Copy& GpuTextures::bindCurrentCopy(const Picture& picture) {
  Copy& copy = cache_.copyOf(picture);
  if (copy.revision != picture->revision()) copy.upload(picture->pixels(), picture->revision());
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  return copy;
}

void GpuTextures::Copy::upload(const Pixels& pixels, unsigned newRevision) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
  revision = newRevision;
  hasMipmaps = false;
}

}  // namespace vetla
