#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/texture.h"

namespace vetla {

/// A camera of the device. It films only between `start` and `stop`, and no longer than it exists.
class DeviceCamera {
 public:
  virtual ~DeviceCamera() = default;

  bool frontFacing = true;
  bool verticallyMirrored = false;
  float rotation = 0;  ///< How far its pictures must be turned clockwise to stand upright, in degrees.

  /// At the size nearest to this that it offers. False if it is busy or gone; nothing changes if it is filming already.
  virtual bool start(Vec2 wantedSize) = 0;
  virtual void stop() = 0;
  /// The newest picture, unless that has been taken already. It never waits.
  virtual std::optional<Pixels> takePicture() = 0;
};

/// The cameras that Video4Linux has there, none of them started. Most machines have none.
std::vector<std::shared_ptr<DeviceCamera>> findDeviceCameras(const std::filesystem::path& deviceFolder);

}  // namespace vetla
