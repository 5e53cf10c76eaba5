#pragma once

#include "sound/ambience.h"
#include "sound/fader.h"

namespace vetla {

/// 0 is on, 1 is off.
inline constexpr std::string_view musicOffKey = "musikOnOff";

/// The music box that plays while she is after her teddy.
class fadeUpDownTeddyMusic : public Fader {
 public:
  bool playerCaught = false;  ///< Lets it die away slowly.
  bool startFade = false;
  bool musicOn = false;
  bool startMusic = false;

  SCENE_FIELDS(playerCaught, startFade, musicOn, startMusic)

  void update() override;

 private:
  bool fadeOut(float perSecond);
};

/// The menu's music, which follows the music option.
class stopMusik : public Behaviour {
 public:
  SCENE_METHODS(&stopMusik::turnOn, &stopMusik::turnOff)

  void start() override;
  void turnOn();
  void turnOff();
};

}  // namespace vetla
