#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

/// A plate that falls from the wall once its two screws are out.
class skruvplatta : public Behaviour {
 public:
  bool skruv1 = false, skruv2 = false;  ///< That screw has been undone.
  Ref<Object> Screw1, Screw2;
  bool skruvBorta = false;  ///< All of them have.

  SCENE_FIELDS(skruv1, skruv2, Screw1, Screw2, skruvBorta)

  void update() override;
  Routine Screw1Bort() { return removeOnceOut(Screw1); }
  Routine Screw2Bort() { return removeOnceOut(Screw2); }

 protected:
  virtual bool allUndone() const { return skruv1 && skruv2; }
  Routine removeOnceOut(Ref<Object> screw);

 private:
  Routine plattaFaller();
};

/// The one in the yard has four.
class skruvplattaOutside : public skruvplatta {
 public:
  bool skruv3 = false, skruv4 = false;
  Ref<Object> Screw3, Screw4;

  MORE_SCENE_FIELDS(skruvplatta, skruv3, skruv4, Screw3, Screw4)

  Routine Screw3Bort() { return removeOnceOut(Screw3); }
  Routine Screw4Bort() { return removeOnceOut(Screw4); }

 private:
  bool allUndone() const override { return skruvplatta::allUndone() && skruv3 && skruv4; }
};

}  // namespace vetla
