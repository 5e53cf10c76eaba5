#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// One plate of the sliding puzzle.
class plattaflyttas : public Behaviour {
 public:
  bool Upp = false, H = false, Ner = false, V = false;  ///< The cell above, to the right, below, to the left is free.
  Sound flyttaPlatta;

  SCENE_FIELDS(Upp, H, Ner, V, flyttaPlatta)
  SCENE_METHODS(&plattaflyttas::MovePlatta)

  /// Into the first free cell, if there is one.
  void MovePlatta();
};

/// A zone at one edge of a plate, which tells the plate whether that way is free.
class PlateEdge : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  virtual bool& wayIsFree() const = 0;
};

class TriggerU : public PlateEdge {
 public:
  Ref<plattaflyttas> plattaU;

  SCENE_FIELDS(plattaU)

 private:
  bool& wayIsFree() const override { return plattaU->Upp; }
};

class TriggerH : public PlateEdge {
 public:
  Ref<plattaflyttas> plattaH;

  SCENE_FIELDS(plattaH)

 private:
  bool& wayIsFree() const override { return plattaH->H; }
};

class TriggerN : public PlateEdge {
 public:
  Ref<plattaflyttas> plattaN;

  SCENE_FIELDS(plattaN)

 private:
  bool& wayIsFree() const override { return plattaN->Ner; }
};

class TriggerV : public PlateEdge {
 public:
  Ref<plattaflyttas> plattaV;

  SCENE_FIELDS(plattaV)

 private:
  bool& wayIsFree() const override { return plattaV->V; }
};

/// Pushes the plate that a finger comes down on.
class movePlatta : public Behaviour {
 public:
  void update() override;
};

}  // namespace vetla
