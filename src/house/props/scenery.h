#pragma once

#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Renderer;

/// Merges the meshes of its object and its active children into one, in world coordinates, and switches the children
/// off. Its object must be unturned and unscaled, and its parents must sit at the origin.
class CombineMesh2 : public Behaviour {
 public:
  void start() override;
};

/// The same, and the merged mesh is solid.
class CombineMesh : public CombineMesh2 {
 public:
  void start() override;
};

/// Has its meshes drawn after all the ordinary solid ones.
class InvinsibleObj : public Behaviour {
 public:
  void start() override;
};

/// Fades the meshes of its object and its children, in steps.
class FadeInFadeOut : public Behaviour {
 public:
  std::vector<Ref<Renderer>> childMaterials;
  float currentAlpha = 1;
  int fading = 1;  ///< +1 in, -1 out.
  float timeStep = 0.05f;
  float blendTime = 4;
  float blend = 0;                       ///< Seconds into the fade.
  std::string colorName = "_TintColor";  ///< A renderer has one colour, which answers to any name.

  SCENE_FIELDS(childMaterials, currentAlpha, fading, timeStep, blendTime, blend, colorName)

  void start() override;
  void FadeIn() { beginFade(1); }
  void FadeOut() { beginFade(-1); }

  SCENE_METHODS(&FadeInFadeOut::FadeIn, &FadeInFadeOut::FadeOut)

 private:
  void beginFade(int direction);
  void CustomUpdate();
};

/// Rocks a pool's surface, and keeps the water running from its pipe.
class WaterMovement : public Behaviour {
 public:
  Ref<Renderer> waterSurface, pipeWater;

  SCENE_FIELDS(waterSurface, pipeWater)

  void update() override;
};

/// Removes an object some time after it starts.
class destroyObjects : public Behaviour {
 public:
  Ref<Object> object;
  float timer = 0;

  SCENE_FIELDS(object, timer)

  void start() override { startRoutine(removeLater()); }

 private:
  Routine removeLater();
};

/// Gives the meshes of a template the light that was baked for them, wherever a copy is placed.
class PrefabLightmapData : public Behaviour {
 public:
  struct RendererInfo {
    Ref<Renderer> renderer;
    int lightmapIndex = 0;
    Vec4 lightmapOffsetScale{1, 1, 0, 0};

    SCENE_FIELDS(renderer, lightmapIndex, lightmapOffsetScale)
  };

  std::vector<RendererInfo> m_RendererInfo;
  std::vector<Picture> m_Lightmaps;

  SCENE_FIELDS(m_RendererInfo, m_Lightmaps)

 private:
  void validate() override;
  void awake() override;
};

}  // namespace vetla
