#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "soak/fingers.h"
#include "soak/house_view.h"
#include "soak/inspector.h"

namespace vetla {

/// How often each kind of thing has happened.
using Tally = std::map<std::string, int, std::less<>>;

/// Plays by whim, in every scene, with stray fingers on the screen. Between whims he pulls himself together, and it is
/// a Fault if he can't get back to playing.
///
/// He has two strokes of luck, without which he would never get far: now and then an item or a trap turns up beside
/// him, and on some days the enemies oversleep. All the rest is touches.
class RandomPlayer {
 public:
  RandomPlayer(Pilot& pilot, Random& random, Tally& tally);
  ~RandomPlayer();

  /// Tells what he is doing, on standard error.
  bool talkative = false;

  /// Until the engine's clock shows that time, or he has quit.
  void playUntil(double realTime);

 private:
  struct Whim {
    std::string_view name;
    int weight;
    void (RandomPlayer::*follow)();
  };

  // random_player.cpp
  void lookOn();
  void noteProgress();
  void followOneOf(std::span<const Whim> whims);
  void note(std::string_view what);
  void letGo();
  void fidget();
  void idle();
  void tapSomething();
  void goToBackground();
  void headForTheHouse();
  bool tapFirstShowing(std::initializer_list<std::string_view> names);
  bool chance(float share) { return random_.between(0.0f, 1.0f) < share; }

  // whims.cpp
  void actInTheHouse();
  void regainControl();
  void tryToGetFree();
  void checkThatHeCanMove();
  void letThemOversleep();
  void stagger();
  void visitRoom();
  void meddle();
  void runErrand();
  void shoot();
  void hide();
  void teaseHer();
  void drop();
  void stepInTrap();
  void playToWin();
  Ref<Object> randomHidingPlace();
  bool fetch(std::string_view tag);
  void approach(const Ref<Object>& thing);
  void comeNear(const Object& enemy, float range);
  void pressAllOn(const Ref<Object>& thing);

  Pilot& pilot_;
  Random& random_;
  Tally& tally_;
  Inspector inspector_;
  StrayFingers strays_;
  std::optional<HouseView> house_;
  std::string scene_;
  int day_ = 0;
  bool betweenDays_ = true;
  bool determined_ = false;  ///< In this game he mostly plays to win.
  double endTime_ = 0, whimEndTime_ = 0, nextDrawing_ = 0;
  std::optional<double> enemiesWakeAt_;
};

}  // namespace vetla
