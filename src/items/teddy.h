#pragma once

#include <string_view>

#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class EnemyAIVetla;
class startADay;

/// The setting that is 1 once the teddy has ever been laid in the cradle.
inline constexpr std::string_view teddyInPlaceKey = "teddyInPlace";

/// The teddy falls without a sound. It never trips him, and comes back if it falls out of the world.
class teddyFalls : public Behaviour {
 public:
  Ref<Object> ParentObject;
  OptionalRef<Object> objectResetPos, player;

  SCENE_FIELDS(ParentObject, objectResetPos, player)

  void start() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void letPass(const Object& him);
};

/// The cradle. A teddy dropped into it sends the enemies away, fades, and leaves Ossmira in its place.
class teddyInVagga : public Behaviour {
 public:
  Ref<Object> ossmira, VetlaStartPos;
  Ref<startADay> gameController;
  Ref<EnemyAIVetla> vetla, vetla1;
  bool fadeDown = false;
  Shader shader1 = Shader::transparent;
  OptionalRef<Object> teddyTexture;  ///< The teddy, while it fades.
  OptionalRef<Renderer> rend;

  SCENE_FIELDS(ossmira, VetlaStartPos, gameController, vetla, vetla1, fadeDown, shader1, teddyTexture, rend)

  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void sendAway(EnemyAIVetla& enemy);
};

}  // namespace vetla
