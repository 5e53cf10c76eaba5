#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// A trigger volume that is told when he steps into it, and when he steps out.
class PlayerZone : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) setInside(true);
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag("Player")) setInside(false);
  }

 private:
  virtual void setInside(bool inside) = 0;
};

}  // namespace vetla
