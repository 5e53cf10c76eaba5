#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

/// A view along its object's forward axis. Of the live cameras that draw to the screen, the one with the highest
/// `depth` is seen. A disabled one still projects, which is all that an enemy's eye needs.
class Camera : public Component {
 public:
  float fieldOfView = 60;  ///< Vertical, in degrees.
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;  ///< Here things have faded into the background. Against a sky they keep their outline.
  int depth = 0;
  Color background{0, 0, 0, 1};
  Vec2 textureSize{0};  ///< If set, it draws to `texture()` instead of the screen.
  /// Drawn after the world and in front of it, so that what he holds never pokes into a wall.
  OptionalRef<Object> inFront;
  /// How far behind its object the view is drawn from, so that a wall close ahead doesn't fill the screen. Set as
  /// he moves; what is drawn in front stays where it is.
  float standOff = 0;

  SCENE_FIELDS(within(fieldOfView, 1, 179), within(nearClipPlane, 0.001, 100), within(farClipPlane, 0.01, 100000),
               depth, background, within(textureSize, 0, 4096), inFront)

  /// x and y run from 0 to 1 across the view, from its bottom left; z is the distance in front of the camera.
  Vec3 worldToViewport(Vec3 point) const;
  Ray screenPointToRay(Vec2 pixel) const;
  /// The camera draws to it only while it is being shown.
  Picture texture();

  bool drawsToScreen() const { return textureSize == Vec2(0); }
  /// From the camera's own space to clip space.
  Mat4 projection() const;

 private:
  void validate() override;
  void onEnable() override;
  void onDisable() override;
  Vec2 viewSize() const;

  Picture texture_;
};

}  // namespace vetla
