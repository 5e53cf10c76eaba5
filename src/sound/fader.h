#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Moves the volume of its object's source a little every frame.
class Fader : public Behaviour {
 protected:
  AudioSource& source() const { return get<AudioSource>(); }
  void shiftVolume(float perSecond) const { source().setVolume(source().volume + perSecond * deltaTime()); }

  /// True once the volume is at `level`. One that is above it drops to it at once.
  bool raiseTo(float level, float perSecond) const {
    shiftVolume(perSecond);
    if (source().volume < level) return false;
    source().setVolume(level);
    return true;
  }

  /// True once the volume is at `level`.
  bool lowerTo(float level, float perSecond) const {
    shiftVolume(-perSecond);
    if (source().volume > level) return false;
    source().setVolume(level);
    return true;
  }
};

}  // namespace vetla
