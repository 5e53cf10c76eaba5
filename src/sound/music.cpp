/*
 * Fades music by small volume steps each frame and starts or stops the sources around those fades.
 * FadeHuntMusic leads the pair: it writes `momHunting` on its `musicHolder`, and fadeMusic answers
 * in its own update(). Both ask for playback through `playMusic`, which followPlayMusic() turns
 * into play() or stop() at the next update(). stopMusik has no fades and plays or stops its source
 * by the stored music option.
 */
#include "sound/music.h"

#include "platform/settings/settings.h"

namespace vetla {

// A catch outranks `startFade` and clears it once the source is silent, so the music stays off
// until `startFade` is set again.
void fadeUpDownTeddyMusic::update() {
  if (playerCaught) {
    if (fadeOut(0.05f)) startFade = playerCaught = false;
  } else if (startFade) {
    if (!musicOn) musicOn = raiseTo(0.7f, 0.2f);
    // `startMusic` keeps this to one play() per fade-in; fadeOut() clears it for the next one.
    if (!std::exchange(startMusic, true)) source().play();
  } else {
    fadeOut(0.1f);
  }
}

bool fadeUpDownTeddyMusic::fadeOut(float perSecond) {
  musicOn = startMusic = false;
  const bool silent = lowerTo(0, perSecond);
  if (silent) source().stop();
  return silent;
}

void stopMusik::start() {
  if (settings().getInt(musicOffKey) != 0)
    get<AudioSource>().stop();
  else
    get<AudioSource>().play();
}

void stopMusik::turnOn() {
  settings().setInt(musicOffKey, 0);
  get<AudioSource>().play();
}

void stopMusik::turnOff() {
  settings().setInt(musicOffKey, 1);
  get<AudioSource>().stop();
}

/// One of the pair of house music and hunt music: as one fades in, the other fades out and stops.
class PairedMusic : public Fader {
 public:
  bool playMusic = false;
  bool musicOn = false;
  bool stopFade = false;  ///< The hunt's fade is over, and the one after it has yet to end.

  SCENE_FIELDS(playMusic, musicOn, stopFade)

 protected:
  void followPlayMusic() {
    // `musicOn` remembers `playMusic` from the last call, so only a change reaches the source.
    if (std::exchange(musicOn, playMusic) == playMusic) return;
    if (playMusic)
      source().play();
    else
      source().stop();
  }
};

class fadeMusic : public PairedMusic {
 public:
  bool momHunting = false;

  MORE_SCENE_FIELDS(PairedMusic, momHunting)

  void update() override {
    constexpr float level = 0.3f, rate = 0.2f;
    followPlayMusic();
    // From 0.3 at 0.2 a second this takes 1.5 seconds. `stopFade` then keeps the branch from
    // running again until the music is back at `level`.
    if (momHunting && !stopFade && lowerTo(0, rate)) {
      stopFade = true;
      playMusic = false;
    }
    if (!momHunting && stopFade) {
      playMusic = true;
      stopFade = !raiseTo(level, rate);
    }
  }
};

class FadeHuntMusic : public PairedMusic {
 public:
  Sound huntingMusic, fightOssmiraMusic, headHuntMusic, bookMusic;
  bool momHunt = false;
  Ref<fadeMusic> musicHolder;

  MORE_SCENE_FIELDS(PairedMusic, huntingMusic, fightOssmiraMusic, headHuntMusic, bookMusic, momHunt, musicHolder)
  SCENE_METHODS(&FadeHuntMusic::setHunt, &FadeHuntMusic::fightOssmira, &FadeHuntMusic::NotfightOssmira,
                &FadeHuntMusic::headHuntStarts, &FadeHuntMusic::bookMusicStarts)

  void start() override { source().clip = huntingMusic; }

  void update() override {
    followPlayMusic();
    if (momHunt && !stopFade) {
      playMusic = true;
      musicHolder->momHunting = true;
      stopFade = raiseTo(0.5f, 0.3f);
    }
    if (!momHunt && stopFade) {
      musicHolder->momHunting = false;
      // From 0.5 this takes 5 seconds. Clearing `stopFade` lets the next hunt fade in.
      if (lowerTo(0, 0.1f)) stopFade = playMusic = false;
    }
  }

  /// How a scene writes `momHunt`.
  void setHunt(bool hunting) { momHunt = hunting; }
  void fightOssmira() { source().clip = fightOssmiraMusic; }
  void NotfightOssmira() { source().clip = huntingMusic; }
  void headHuntStarts() { source().clip = headHuntMusic; }

  void bookMusicStarts() {
    source().clip = bookMusic;
    source().loop = false;
  }
};

/// Music that starts with its scene.
class PlayMusic : public Fader {
 public:
  SCENE_METHODS(&PlayMusic::fadeUp, &PlayMusic::fadeDown, &PlayMusic::stopAudio)

  void start() override { source().play(); }
  // One frame's step per call, so a whole fade needs a call every frame.
  void fadeUp() { shiftVolume(rate); }
  void fadeDown() { shiftVolume(-rate); }
  void stopAudio() { source().stop(); }

 private:
  static constexpr float rate = 0.2f;
};

REGISTER_COMPONENTS(fadeUpDownTeddyMusic, stopMusik, fadeMusic, FadeHuntMusic, PlayMusic)

}  // namespace vetla
