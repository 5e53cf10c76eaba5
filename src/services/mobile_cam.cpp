/*
 * Puts a device camera's pictures on a raw image. SwitchCamNow() steps to another camera and
 * starts it, update() shows each picture that has arrived, and going to the background or being
 * disabled stops the filming. camAvailable tells whether the last start succeeded and still holds,
 * and interrupted_ carries that over a spell in the background.
 */
#include "platform/app/engine.h"
#include "platform/gui/widgets.h"
#include "platform/media/device_camera.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// The self view of a video call. The camera films only while this is switched on and the game is in front; its
/// pictures are shown and never kept.
class MobileCam : public Behaviour {
 public:
  Ref<RawImage> background;
  Ref<AspectFitter> fit;
  bool frontFacing = false;  ///< A camera that faces the other way is passed over.
  int currentCamIndex = 0;
  bool camAvailable = false;
  Optional<Picture> cameraTexture, defaultBackground;

  SCENE_FIELDS(background, fit, frontFacing, currentCamIndex, camAvailable, cameraTexture, defaultBackground)
  SCENE_METHODS(&MobileCam::SwitchCamNow)

  void SwitchCamNow() {
    // Saved only while the view shows something else; otherwise a second switch would take the
    // camera's own texture for the default.
    if (!showsCamera()) defaultBackground = background->texture;
    if (!engine().host().cameras) return;
    const std::vector<std::shared_ptr<DeviceCamera>> cameras = engine().host().cameras();
    if (cameras.empty()) return;
    // Wraps round: with two cameras, 0 leads to 1 and 1 to 0. The sum is unsigned, so even a
    // negative index from the scene lands inside the list.
    currentCamIndex = int((currentCamIndex + 1u) % cameras.size());
    if (cameras[currentCamIndex]->frontFacing == frontFacing) {
      // The old camera must stop before its pointer is replaced, or nothing here could stop it any
      // more.
      stopCamera();
      camera_ = cameras[currentCamIndex];
    }
    startCamera();
  }

  void update() override {
    if (std::exchange(interrupted_, false)) startCamera();
    if (!camAvailable || !camera_) return;
    if (std::optional<Pixels> picture = camera_->takePicture()) show(std::move(*picture));
  }

  void onBackground() override {
    // Must come before stopCamera(), which clears camAvailable. The |= keeps an earlier note if
    // this is called twice before the next update.
    interrupted_ |= camAvailable;
    stopCamera();
  }

 private:
  void onDisable() override {
    stopCamera();
    if (!showsCamera()) return;
    background->texture = defaultBackground;
    if (defaultBackground) pose(defaultBackground->size(), false, 0);
  }

  void startCamera() { camAvailable = camera_ && camera_->start(engine().screenSize()); }

  void stopCamera() {
    if (camera_) camera_->stop();
    camAvailable = false;
  }

  bool showsCamera() const { return cameraTexture && background->texture == cameraTexture; }

  void show(Pixels picture) {
    if (cameraTexture)
      cameraTexture->replace(std::move(picture));
    else
      cameraTexture = Picture(std::make_shared<Texture>("camera", std::move(picture)));
    background->texture = cameraTexture;
    pose(cameraTexture->size(), camera_->verticallyMirrored, camera_->rotation);
  }

  void pose(Vec2 size, bool mirrored, float clockwise) {
    fit->aspectRatio = size.x / size.y;
    background->object().setLocalScale({1, mirrored ? -1 : 1, 1});
    background->object().setLocalAngles({0, 0, -clockwise});
  }

  std::shared_ptr<DeviceCamera> camera_;
  bool interrupted_ = false;
};

REGISTER_COMPONENTS(MobileCam)

}  // namespace vetla
