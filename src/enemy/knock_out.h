#pragma once

#include "platform/assets/handles.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class EnemyAIVetla;

/// Puts each part of `to` where the part of that name is in `from`, so that one figure can stand in for another.
void copyPose(const Object& from, Object& to);

/// Brings both enemies back, each somewhere new, once the ragdoll has faded and the mode's respite is over.
class vetlaToRestart : public Behaviour {
 public:
  Ref<EnemyAIVetla> Vetla, Vetla1;
  Ref<Object> VetlaBody;
  Ref<Object> VetlaStartPos1, VetlaStartPos2, VetlaStartPos3, VetlaStartPos4;
  float timerCount = 0;
  bool startTimer = false;
  float RandomNR = 0;           ///< The first enemy's last start point.
  bool playerFallDead = false;  ///< He has fallen to his death, and gets no respite.

  SCENE_FIELDS(Vetla, Vetla1, VetlaBody, VetlaStartPos1, VetlaStartPos2, VetlaStartPos3, VetlaStartPos4, timerCount,
               startTimer, RandomNR, playerFallDead)
  SCENE_METHODS(&vetlaToRestart::noArrow)

  void start() override { timerCount = respiteSeconds(); }
  void update() override;
  void noArrow();

 private:
  float respiteSeconds() const;
  void respawn();
};

/// The ragdoll that lies for a while, fades away, and then starts the count to her return.
class RagdollFade : public Behaviour {
 public:
  OptionalRef<vetlaToRestart> gameController;
  bool ragdollFade = true;
  Shader shader2 = Shader::transparent;
  Ref<Renderer> rend, ragdollTexture, Hair;               ///< These fade;
  Ref<Object> leg1Texture, leg2Texture, Eyes, Tand, Bat;  ///< these would show through them, and go at once.
  float fadeStartTime = 0;
  float timerCount = 5;

  SCENE_FIELDS(gameController, ragdollFade, shader2, rend, ragdollTexture, Hair, leg1Texture, leg2Texture, Eyes, Tand,
               Bat, fadeStartTime, timerCount)

  void start() override;
  void update() override;

 private:
  Routine lieStill();
};

/// The ragdoll that the shotgun throws. Once it has come to rest, the fading one takes its place.
class spawnRagdoll : public Behaviour {
 public:
  Template vetlaRagdoll;

  SCENE_FIELDS(vetlaRagdoll)

  void start() override { startRoutine(settle()); }

 private:
  Routine settle();
};

class ragdollFallSound : public Behaviour {
 public:
  Sound ObjectLjud;

  SCENE_FIELDS(ObjectLjud)

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vetla
