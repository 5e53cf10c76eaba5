#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"
#include "ui/alpha_fade.h"

namespace vetla {

class Animation;
class Camera;
class EnemyAIVetla;
class EnemyEye;
class Footsteps;
class Renderer;
class SoundEffectsPlayerInBed;
class VetlaGoneText;
class backgroundSound;
class playerIsNowDead;

/// The setting that holds the next game's item placement group, from 1 to `placementGroups`.
inline constexpr std::string_view placementKey = "randomNR";
inline constexpr int placementGroups = 5;

/// Sets up a game, counts its days, and begins each with a title and his waking in bed.
class startADay : public Behaviour {
 public:
  float daysCounter = 0;
  Ref<playerIsNowDead> gameController;

  // Titles.
  float fadeBlackSpeed = 0, fadeTextSpeed = 0;
  Ref<ScreenPicture> blackScreen;
  Ref<Object> blackScreenTexture, allTexts;
  Ref<ScreenPicture> day1, day2, day3, day4, day5, day5LastDay, day6;
  Ref<Object> day1Text, day2Text, day3Text, day4Text, day5Text, day5LastDayText, day6Text;
  Ref<SoundEffectsPlayerInBed> soundHolder;

  // Waking.
  Ref<Object> playerInBed;
  Ref<Animation> animationHolder;
  Ref<Object> kliverUrBedLjud;  ///< The sound of getting out of bed.
  Ref<backgroundSound> soundHolder2;
  Ref<Object> musicHolder, haveToLeaveText, bloodscreen, bloodOnBed;
  Ref<Object> doorRoom1, doorRoom2;  ///< The first is unlocked on day 2, the second locked on day 3.

  // What he takes over.
  Ref<Object> Player;
  Ref<Footsteps> playerCam;
  Ref<Camera> clipPlaneHolder;
  Ref<ScreenPicture> joystickTexture, joystickRingTexture;
  Ref<Object> joystick, crouchButton, optionButton, allBedButtons, mittPrick;

  // The enemies.
  Ref<EnemyAIVetla> Vetla, Vetla1;
  Ref<EnemyEye> VetlaEye, VetlaEye1;
  Ref<Renderer> VetlaEyeColor, VetlaEyeColor1;
  Ref<Object> KnarrandeGolv, KnarrandeGolvExtreme;  ///< The creaking boards.

  // The five ways of laying out the items.
  Ref<Object> OP1, OP1_2, OP1_5, OP1_6, OP1_7;
  Ref<Object> OP2, OP2_3, OP2_4;
  Ref<Object> OP3, OP3_2, OP3_3, OP3_4, OP3_5;
  Ref<Object> OP4, OP4_2, OP4_3, OP4_4, OP4_5;
  Ref<Object> OP5, OP5_2, OP5_3, OP5_4;
  float RandomNR = 0;  ///< The group drawn for a device's first game.

  // The painting, which earns him a sixth day.
  Ref<Object> tavla, tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
  float RandomNRTavelbitar = 0;
  bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
  bool allaTavelbitarOnPlace = false;
  Ref<VetlaGoneText> playerGetExtraDay;

  // The teddy, which goes back to its place each night until it has been laid in the cradle.
  Template Teddy;
  Ref<Object> TeddyPos;
  bool ossmiraAppeard = false;

  SCENE_FIELDS(daysCounter, gameController, fadeBlackSpeed, fadeTextSpeed, blackScreen, blackScreenTexture, allTexts,
               day1, day2, day3, day4, day5, day5LastDay, day6, day1Text, day2Text, day3Text, day4Text, day5Text,
               day5LastDayText, day6Text, soundHolder, playerInBed, animationHolder, kliverUrBedLjud, soundHolder2,
               musicHolder, haveToLeaveText, bloodscreen, bloodOnBed, doorRoom1, doorRoom2, Player, playerCam,
               clipPlaneHolder, joystickTexture, joystickRingTexture, joystick, crouchButton, optionButton,
               allBedButtons, mittPrick, Vetla, Vetla1, VetlaEye, VetlaEye1, VetlaEyeColor, VetlaEyeColor1,
               KnarrandeGolv, KnarrandeGolvExtreme, OP1, OP1_2, OP1_5, OP1_6, OP1_7, OP2, OP2_3, OP2_4, OP3, OP3_2,
               OP3_3, OP3_4, OP3_5, OP4, OP4_2, OP4_3, OP4_4, OP4_5, OP5, OP5_2, OP5_3, OP5_4, RandomNR, tavla,
               tavelBitPlace1, tavelBitPlace2, tavelBitPlace3, RandomNRTavelbitar, tavelbit1, tavelbit2, tavelbit3,
               tavelbit4, allaTavelbitarOnPlace, playerGetExtraDay, Teddy, TeddyPos, ossmiraAppeard)
  SCENE_METHODS(&startADay::newDay)

  void start() override;
  void update() override;
  /// The next day, or the game over if there is none. The screen is black and the house has been put in order.
  Routine newDay();

  // Fades from one alpha to another: of each title, of the black screen and of the stick.
  Routine FadeText1(float from, float to) { return alphaFade(day1, from, to, &fadeTextSpeed); }
  Routine FadeText2(float from, float to) { return alphaFade(day2, from, to, &fadeTextSpeed); }
  Routine FadeText3(float from, float to) { return alphaFade(day3, from, to, &fadeTextSpeed); }
  Routine FadeText4(float from, float to) { return alphaFade(day4, from, to, &fadeTextSpeed); }
  Routine FadeText5(float from, float to) { return alphaFade(day5, from, to, &fadeTextSpeed); }
  Routine FadeText5LD(float from, float to) { return alphaFade(day5LastDay, from, to, &fadeTextSpeed); }
  Routine FadeText6(float from, float to) { return alphaFade(day6, from, to, &fadeTextSpeed); }
  Routine Fade(float from, float to) { return alphaFade(blackScreen, from, to, &fadeBlackSpeed); }
  Routine FadeJoy(float from, float to) { return alphaFade(joystickTexture, from, to, &fadeTextSpeed); }

 private:
  struct Title {
    Routine (startADay::*fade)(float from, float to);
    Ref<Object> object;
  };

  // game_setup.cpp
  void setUpGame();
  void layCreakingBoards();
  void setUpPainting();
  void layOutItems();

  // day_cycle.cpp
  Routine firstDay();
  Routine laterDay(int day);
  void gameOver();
  bool paintingComplete() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }
  Title titleOf(int day) const;
  Routine showTitle(Title title);
  Routine hideTitle(Title title);
  Routine putTeddyBack();
  void changeTheHouse(int day);
  Routine wakeUp(int day);
  Routine settleIntoHisStance();
  void showWear(int day);
  Routine handOverControls();
};

}  // namespace vetla
