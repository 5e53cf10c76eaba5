#include "platform/render/graphics.h"

#include <malloc.h>

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/multisampling.h"
#include "platform/render/overlay_pass.h"
#include "platform/render/particles.h"
#include "platform/render/stage.h"
#include "platform/render/world_pass.h"

namespace vetla {
namespace {

/// Loading decodes far more than it keeps. The heap holds on to what is freed, for speed, so this hands it back.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

/// All that needs a GL context.
struct Graphics::Device {
  Device(bool fine, std::filesystem::path keptPictures) : textures(fine, std::move(keptPictures)) {
    if (fine) multisampling.emplace();
  }

  GpuTextures textures;
  std::optional<Multisampling> multisampling;
  WorldPass world{textures};
  OverlayPass overlay{textures};
  unsigned compiledWhenLetGo = 0;

  /// The driver's compiler keeps what every shader may call, some megabytes, until it is told that no more are
  /// coming. Each scene compiles all its shaders at once, so none is then to come for a long while: one that is, in a
  /// later scene, has that made again, in some 7 ms on a software driver. Something new in the middle of a scene
  /// mostly compiles nothing, and what its arrival freed was given back as it came: giving memory back again would
  /// cost its frame a millisecond for nothing.
  void letGoOfCompiler() {
    if (std::exchange(compiledWhenLetGo, gl::Program::compiledSoFar()) == gl::Program::compiledSoFar()) return;
    glReleaseShaderCompiler();
    returnFreedMemory();
  }

  /// A picture on a mesh is known to be shown only once it has been drawn, so it starts a frame late.
  bool isShown(const Picture& picture, const Painting& painting) {
    return textures.takeWasShown(picture) || isPainted(picture, painting);
  }

  static bool isPainted(const Picture& picture, const Painting& painting) {
    return std::ranges::any_of(painting.batches,
                               [&](const Painting::Batch& batch) { return batch.picture == picture; });
  }
};

Graphics::Graphics(Engine& engine)
    : engine_(engine), stage_(std::make_unique<Stage>()), painter_(std::make_unique<Painter>()) {}

Graphics::~Graphics() = default;

Camera* Graphics::mainCamera() const {
  Camera* top = nullptr;
  for (Camera* camera : stage_->cameras)
    if (camera->drawsToScreen() && (!top || camera->depth >= top->depth)) top = camera;
  return top;
}

void Graphics::update(float deltaTime) {
  // By index, since a behaviour that a particle hits may switch emitters on and off.
  for (std::size_t i = 0; i < stage_->emitters.size(); ++i) stage_->emitters[i]->update(deltaTime);
}

void Graphics::draw(const std::function<void(Painter&)>& overlay) {
  if (overlay) overlay(*painter_);
  const Painting painting = painter_->finish();

  if (!device_) {
    // The pictures as the driver keeps them are kept with the settings, and the next run reads them whole.
    const std::filesystem::path& data = engine_.host().dataFolder;
    device_ = std::make_unique<Device>(fine.value_or(!gl::isSoftware()), data.empty() ? data : data / "pictures");
  }
  device_->world.forgetUnused();
  device_->textures.forgetUnused();
  if (std::exchange(stage_->hasNewRenderers, false)) {
    // What is switched on again, as the model in his hand is at every pick-up, brings nothing new: giving memory back
    // then would cost its frame about a millisecond for nothing.
    if (device_->world.prepare(stage_->renderers)) returnFreedMemory();
  } else {
    // The first picture of new things compiles only what it shows, and each frame after it a little of the rest, so
    // that the first comes sooner and no later one stalls. The house opens on its day's title, which hides them.
    constexpr std::chrono::milliseconds rehearsing{8};
    const bool wasRehearsing = device_->world.rehearsing();
    device_->world.rehearseSome(rehearsing);
    if (wasRehearsing && !device_->world.rehearsing()) device_->letGoOfCompiler();
  }

  counts_ = {};
  // A fade to black, or a picture over the whole screen, hides the world: nothing of it need be drawn.
  const glm::ivec2 size = engine_.screenSize();
  const bool worldHidden = painting.hides({0, 0, float(size.x), float(size.y)});
  drawTextureCameras(painting, worldHidden);
  if (worldHidden)
    clearScreen();
  else
    drawMainCamera();
  device_->overlay.draw(painting, engine_.screen());
}

void Graphics::expect(const Picture& picture) {
  if (device_) device_->textures.expect(picture, Sampling::flat);
}

bool Graphics::compiling() const { return device_ && device_->world.rehearsing(); }

void Graphics::leaveScene() {
  if (!device_) return;
  device_->world.forgetRehearsals();
  device_->world.forgetUnused();
  device_->textures.forgetUnused();
  // The driver lets go of them once nothing that it has yet to draw needs them.
  glFinish();
  // So that the next scene's loading starts from what this one gave back, and never holds the two at once.
  returnFreedMemory();
}

void Graphics::drawTextureCameras(const Painting& painting, bool worldHidden) {
  for (Camera* camera : stage_->cameras) {
    if (camera->drawsToScreen()) continue;
    // While the world is hidden, one that it showed waits for it, and is drawn afresh when it shows again.
    if (worldHidden ? !device_->isPainted(camera->texture(), painting) : !device_->isShown(camera->texture(), painting))
      continue;
    device_->textures.drawInto(camera->texture());
    glViewport(0, 0, camera->texture()->size().x, camera->texture()->size().y);
    device_->world.draw(*stage_, *camera, fog, counts_);
  }
}

void Graphics::clearScreen() {
  const glm::ivec2 corner = engine_.screen().corner(), size = engine_.screenSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(corner.x, corner.y, size.x, size.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::drawMainCamera() {
  const glm::ivec2 corner = engine_.screen().corner(), size = engine_.screenSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(corner.x, corner.y, size.x, size.y);
  const Camera* camera = mainCamera();
  if (!camera) return clearScreen();
  if (device_->multisampling) device_->multisampling->begin(engine_.windowSize());
  device_->world.draw(*stage_, *camera, fog, counts_);
  if (device_->multisampling) device_->multisampling->finish();
}

Pixels Graphics::readScreen() {
  const glm::ivec2 size = engine_.windowSize();
  const std::size_t rowBytes = size.x * 4;
  std::vector<std::uint8_t> bottomFirst(rowBytes * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());

  Pixels screen{size.x, size.y};
  for (auto rowEnd = bottomFirst.end(); rowEnd != bottomFirst.begin(); rowEnd -= rowBytes)
    screen.rgba.insert(screen.rgba.end(), rowEnd - rowBytes, rowEnd);
  return screen;
}

}  // namespace vetla
