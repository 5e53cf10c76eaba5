// Sounds that no code asks for: clip events and buttons call them by name.

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// A blade's swing and Ossmira's cries. Each cuts off the one before.
class soundEffects2 : public Behaviour {
 public:
  Sound sword, pain, die;

  SCENE_FIELDS(sword, pain, die)
  SCENE_METHODS(&soundEffects2::swordSwing, &soundEffects2::ossmiraPain, &soundEffects2::ossmiraDie)

  void start() override { get<AudioSource>().clip = sword; }
  void swordSwing() { get<AudioSource>().play(sword); }
  void ossmiraPain() { get<AudioSource>().play(pain); }
  void ossmiraDie() { get<AudioSource>().play(die); }
};

/// The gramophone record.
class playSkiva : public Behaviour {
 public:
  Sound scarySound;

  SCENE_FIELDS(scarySound)
  SCENE_METHODS(&playSkiva::SkivLjud)

  void SkivLjud() { get<AudioSource>().playOneShot(scarySound); }
};

class playEndMusic : public Behaviour {
 public:
  SCENE_METHODS(&playEndMusic::play)

  void play() { get<AudioSource>().play(); }
};

/// Coughs into life, then runs on its source's loop.
class generatorSound : public Behaviour {
 public:
  Sound generatorStart;

  SCENE_FIELDS(generatorStart)
  SCENE_METHODS(&generatorSound::startGen, &generatorSound::runGen)

  Routine startGen() {
    get<AudioSource>().playOneShot(generatorStart);
    co_await seconds(2);
    runGen();
  }

  void runGen() { get<AudioSource>().play(); }
};

class StopAllSound : public Behaviour {
 public:
  SCENE_METHODS(&StopAllSound::stopSounds, &StopAllSound::startSounds)

  void stopSounds() { audio().listenerPaused = true; }
  void startSounds() { audio().listenerPaused = false; }
};

REGISTER_COMPONENTS(soundEffects2, playSkiva, playEndMusic, generatorSound, StopAllSound)

}  // namespace vetla
