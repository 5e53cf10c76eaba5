/*
 * Fades background sounds as he moves about and as time passes. The zones do not touch the volume
 * themselves: they set flags on a fader, whose update() moves the volume frame by frame and drops
 * a flag once raiseTo() or lowerTo() returns true. A request therefore returns at once and the
 * fade follows over later frames.
 */
#include "sound/ambience.h"

#include "platform/physics/collider.h"

namespace vetla {

void backgroundSound::update() {
  constexpr float level = 0.1f, rate = 0.3f;
  if (fadeUp && raiseTo(level, rate)) fadeUp = false;
  if (fadeDown && lowerTo(0, rate)) fadeDown = false;
  // Comes after both steps, so when both flags are set the volume is moved both ways for one
  // frame; if the rise is still unfinished, it then goes on alone.
  if (fadeUp) fadeDown = false;
}

void fadeBGsounds::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  // The hook through which a derived zone adds its own effect, since onTriggerEnter() is final.
  onPlayerEnter();
  Sound1->fadeDown = true;
  Sound2->fadeUp = true;
}

/// Also arms the thud of the landing that follows.
class fadeBGsoundsBR : public fadeBGsounds {
 public:
  Ref<Object> landSoundTrigger;

  MORE_SCENE_FIELDS(fadeBGsounds, landSoundTrigger)

 private:
  void onPlayerEnter() override { landSoundTrigger->setActive(true); }
};

/// The night outside: it swells as the game starts, and is lower deep in the house.
class FadeNightSound : public Fader {
 public:
  bool soundLow = false;  ///< Wins over `soundHigh`.
  bool soundHigh = false;
  bool gameStart = false;

  SCENE_FIELDS(soundLow, soundHigh, gameStart)
  SCENE_METHODS(&FadeNightSound::fadeUp, &FadeNightSound::fadeDown, &FadeNightSound::stopAudio)

  void start() override { gameStart = true; }

  void update() override {
    constexpr float low = 0.15f, high = 0.4f, rate = 0.4f, startRate = 0.05f;
    if (soundHigh && source().volume < high && raiseTo(high, rate)) soundHigh = false;
    if (soundLow && source().volume <= high && lowerTo(low, rate)) soundLow = false;
    if (soundLow) soundHigh = false;
    // The opening swell uses an eighth of the usual rate, 0.05 against 0.4, and heads for the same
    // level as soundHigh.
    if (gameStart && raiseTo(high, startRate)) gameStart = false;
  }

  void fadeUp() { soundHigh = true; }
  void fadeDown() { soundLow = true; }
  void stopAudio() { source().stop(); }
};

// The request is a template argument, so the two zones below share all their code and differ only
// in the method they call.
template <void (FadeNightSound::*fade)()>
class NightSoundZone : public Behaviour {
 public:
  Ref<FadeNightSound> nightSoundHolder;

  SCENE_FIELDS(nightSoundHolder)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) (*nightSoundHolder.*fade)();
  }
};

struct TriggerNightSoundHigh : NightSoundZone<&FadeNightSound::fadeUp> {};
struct TriggerNightSoundLow : NightSoundZone<&FadeNightSound::fadeDown> {};

/// The crickets, which join in after a while.
class fadecrickers : public Fader {
 public:
  bool startFade = false;

  SCENE_FIELDS(startFade)

  void start() override { startRoutine(joinIn()); }

  void update() override {
    if (startFade) shiftVolume(0.2f);
  }

 private:
  Routine joinIn() {
    // Until this wait is over update() leaves the volume alone, unless the scene has set startFade
    // itself.
    co_await seconds(7);
    startFade = true;
  }
};

/// Something stirs in the forest when he comes near it.
class triggerForestSound : public Behaviour {
 public:
  Ref<Object> soundHolder;

  SCENE_FIELDS(soundHolder)

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag("Player")) startRoutine(stir());
  }

 private:
  Routine stir() {
    soundHolder->setActive(true);
    co_await seconds(30);
    // Switched off again so that a later visit can switch it on afresh.
    soundHolder->setActive(false);
  }
};

REGISTER_COMPONENTS(backgroundSound, fadeBGsounds, fadeBGsoundsBR, FadeNightSound, TriggerNightSoundHigh,
                    TriggerNightSoundLow, fadecrickers, triggerForestSound)

}  // namespace vetla
