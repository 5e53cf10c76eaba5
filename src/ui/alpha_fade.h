#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/routine.h"

namespace vetla {

/// Blends a picture's alpha over 1 / `*speed` seconds, and stops just short of `to`.
/// `speed` is a field of the caller, read anew every frame.
Routine alphaFade(Ref<ScreenPicture> picture, float from, float to, const float* speed);

}  // namespace vetla
