#pragma once

#include <span>
#include <string_view>

#include "items/hand_slot.h"

namespace vetla {

/// One kind of thing that he can carry, and the hand slot's fields for it.
struct ItemKind {
  std::string_view tag;
  bool pickUp::*have;
  Ref<Object> pickUp::*handModel;
  Template pickUp::*inTheWorld;
  Ref<Object> pickUp::*hint = nullptr;
  Sound pickUp::*sound = &pickUp::plockaUppObject;
};

/// Darts and shells are not among them: those go into the weapon he holds.
std::span<const ItemKind> itemKinds();

}  // namespace vetla
