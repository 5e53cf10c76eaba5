#pragma once

#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Renderer;

class VetlaModelScript : public Behaviour {
 public:
  SCENE_METHODS(&VetlaModelScript::playAnimation)

  /// The model that started last.
  static Ref<VetlaModelScript> instance(Engine& engine);

  void start() override;
  void playAnimation(const std::string& state);
};

/// Her voice, heard at the end of a search.
class VetlaSounds : public Behaviour {
 public:
  std::vector<Sound> Vlaugh;
  Sound skratt;  ///< For when she has him in the cage.

  SCENE_FIELDS(Vlaugh, skratt)
  SCENE_METHODS(&VetlaSounds::startVetlaSound, &VetlaSounds::vetlaSkrattar)

  void startVetlaSound();
  void vetlaSkrattar();
};

/// Her walk's clip calls `step` as each foot comes down.
class VetlaFootstep : public Behaviour {
 public:
  std::vector<Sound> footstepVetla, footstepGrusVetla;
  bool walkGrus = false;  ///< She is on gravel.

  SCENE_FIELDS(footstepVetla, footstepGrusVetla, walkGrus)
  SCENE_METHODS(&VetlaFootstep::step)

  void step();
};

/// Dresses her in the skin chosen in the menu.
class vetlaTextures : public Behaviour {
 public:
  Ref<Object> vetlaModel;
  std::vector<Picture> textures;
  OptionalRef<Renderer> rend;

  SCENE_FIELDS(vetlaModel, textures, rend)
  SCENE_METHODS(&vetlaTextures::changeVetlaTexture)

  void start() override;
  /// A number that is no skin's leaves her as she is.
  void changeVetlaTexture(int skin);
};

}  // namespace vetla
