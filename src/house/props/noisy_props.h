#pragma once

#include <vector>

#include "enemy/noise.h"

namespace vetla {

/// On a trigger volume of a prop: calls the enemies when the prop, `ParentObject`, meets the floor.
class NoisyProp : public NoiseMaker {
 public:
  Ref<Object> ParentObject;
  Sound ObjectLjud;

  MORE_SCENE_FIELDS(NoiseMaker, ParentObject, ObjectLjud)
};

/// How a piece of furniture falls and comes to rest.
struct FallKind {
  NoiseKind noise;
  bool onlyOnce = false;
  bool freezesOnImpact = true;
  float settleSeconds = 5;
  float secondsUntilRemoved = 0;  ///< 0 if it stays until it is put back.
};

/// Furniture that lies where it fell, out of his way, marked for the furniture reset.
class FallingFurniture : public NoisyProp {
 public:
  bool touchGround = false;

  MORE_SCENE_FIELDS(NoisyProp, touchGround)

  void onTriggerEnter(Collider& other) override;

 protected:
  explicit FallingFurniture(FallKind kind) : kind_(kind) {}

 private:
  Routine fall();

  FallKind kind_;
};

class objectFallFloor : public FallingFurniture {
 public:
  objectFallFloor() : FallingFurniture({.noise = {.placesOverOld = true, .soundsOverOld = true}, .onlyOnce = true}) {}
};

class ObjectFallFloorDestroys : public FallingFurniture {
 public:
  ObjectFallFloorDestroys()
      : FallingFurniture({.noise = {.placesOverOld = true, .soundsOverOld = true},
                          .onlyOnce = true,
                          .settleSeconds = 3,
                          .secondsUntilRemoved = 10}) {}
};

class ObjectFallFloorMultiple : public FallingFurniture {
 public:
  ObjectFallFloorMultiple()
      : FallingFurniture({.noise = {.reachesBoth = false, .placesOverOld = true, .soundsOverOld = true}}) {}
};

/// A candlestick, which rolls before it settles.
class ljusstakeFallFloar : public FallingFurniture {
 public:
  ljusstakeFallFloar()
      : FallingFurniture({.noise = {.reachesBoth = false, .placesOverOld = true, .soundsOverOld = true},
                          .freezesOnImpact = false,
                          .settleSeconds = 3}) {}
};

/// A picture, which clatters differently at each bounce.
class objectsFallFloorTavla : public NoiseMaker {
 public:
  Ref<Object> ParentObject;
  std::vector<Sound> ObjectLjud;
  bool notMore = false;  ///< It has been marked as fallen.

  MORE_SCENE_FIELDS(NoiseMaker, ParentObject, ObjectLjud, notMore)

  void onTriggerEnter(Collider& other) override;

 private:
  Routine fall();
  void nameIt();
};

/// An unseen, silent weight, dropped to bring the enemies to where it lands.
class noiceObjectFalls : public NoiseMaker {
 public:
  void onTriggerEnter(Collider& other) override;

 private:
  Routine fall();
  Routine destroy();
};

/// Something bulky that he can walk through once it has fallen.
class Lumber : public NoisyProp {
 public:
  bool haveMakedSound = false;

  MORE_SCENE_FIELDS(NoisyProp, haveMakedSound)

  void onTriggerEnter(Collider& other) override;

 private:
  Routine fall();
  Routine HaveMakedSound();
};

class PlanksMakesSound : public Lumber {};
class KartongMakeSound : public Lumber {};

/// An item he has let go of. It never trips him, and comes back if it falls out of the world.
class HandObjectFalls : public NoisyProp {
 public:
  OptionalRef<Object> objectResetPos;

  MORE_SCENE_FIELDS(NoisyProp, objectResetPos)

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

/// The bell.
class klockaRinger : public Behaviour {
 public:
  bool startKlock = false;
  Sound klockljud;

  SCENE_FIELDS(startKlock, klockljud)

  void update() override;
};

/// The bell's trip wire.
class klockaTrigger : public NoiseMaker {
 public:
  Ref<klockaRinger> ljudHolder;

  MORE_SCENE_FIELDS(NoiseMaker, ljudHolder)

  void onTriggerEnter(Collider& other) override;
};

}  // namespace vetla
