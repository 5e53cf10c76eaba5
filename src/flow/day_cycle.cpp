/*
 * Plays each morning, from the title on a black screen to the moment he can move. start() launches
 * the first day; newDay() counts up and chooses between a later day and the game over. Both kinds
 * of morning keep one order: the title fades in and out, he wakes, and then handOverControls()
 * gives him the joystick and enables both enemies. They share fadeTextSpeed and the allTexts
 * object, which hideTitle() switches off and the next morning must switch on again.
 */
#include "flow/day_cycle.h"

#include "enemy/senses.h"
#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "flow/game_over.h"
#include "house/doors/door_kinds.h"
#include "platform/animation/animation.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "player/controller.h"
#include "player/footsteps.h"
#include "services/durl.h"
#include "services/rewards.h"
#include "sound/ambience.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "ui/timed_texts.h"

namespace vetla {
namespace {

constexpr float opaque = ScreenPicture::fullAlpha;
constexpr int lastDay = 5, extraDay = 6;
constexpr float titleSeconds = 2;
constexpr float titleInSpeed = 3, titleOutSpeed = 1;
constexpr float gettingUpSeconds = 6, settlingSeconds = 2;
constexpr float foggyFarClip = 18, clearFarClip = 35;
constexpr std::string_view nextGameOverKey = "DiffGOsceneData";

// Days 1 and 5 use the plain clip, days 2, 4 and 6 the second, and day 3 its own.
constexpr std::string_view wakingClip(int day) {
  if (day == 3) return "PlayerInBed3";
  return day % 2 == 0 ? "PlayerInBed2" : "PlayerInBed";
}

// Clears what she knew of him the day before. The eyes turn calm at once, without the seven
// seconds that glowForTeddy() would count.
void refresh(EnemyAIVetla& enemy, EnemyEye& eye, Renderer& eyes) {
  enemy.timerBed = 0;
  enemy.playerNearVetla = enemy.playerHaveTeddy = enemy.playerHiding = false;
  enemy.forgetSauna();
  eye.object().setActive(true);  // It stays shut if the day ended as he crawled into the duct.
  eye.seeRange = 200;
  eyes.color = EnemyAIVetla::calmEyes;
}

}  // namespace

void startADay::start() {
  setUpGame();
  startRoutine(firstDay());
}

// The flag makes the announcement appear once, in the first frame that finds the painting
// complete.
void startADay::update() {
  if (allaTavelbitarOnPlace || !paintingComplete()) return;
  allaTavelbitarOnPlace = true;
  playerGetExtraDay->textOnOff = true;
}

// The reward buttons stay hidden from before the title until he has the controls. Fog shortens the
// view from 35 to 18, set once he is out of bed.
Routine startADay::firstDay() {
  const Title title = titleOf(1);
  allTexts->setActive(true);
  co_await seconds(5);
  showRewardButtons(engine(), false);
  co_await showTitle(title);
  requestInterstitial(engine());
  co_await seconds(titleSeconds);
  co_await hideTitle(title);

  if (settings().getInt(musicOffKey) == 0) musicHolder->setActive(true);
  co_await wakeUp(1);
  clipPlaneHolder->farClipPlane = settings().getInt(fogKey) == 1 ? foggyFarClip : clearFarClip;
  co_await handOverControls();
  showRewardButtons(engine(), true);
}

// Days 2 to 5 are always played, day 6 only with the painting complete. Without it the count of 6
// leads straight to the game over; with it that comes at 7. Any count outside 2 to 7 does nothing
// more.
Routine startADay::newDay() {
  requestInterstitial(engine());
  const int day = int(++daysCounter);
  if (day < 2 || day > extraDay + 1) co_return;
  if (day <= extraDay) allTexts->setActive(true);

  if (day <= lastDay || (day == extraDay && paintingComplete()))
    co_await laterDay(day);
  else
    gameOver();
}

Routine startADay::laterDay(int day) {
  const Title title = titleOf(day);
  // hideTitle() left this at 1 the morning before, so it has to be raised to 3 again for a quick
  // fade in.
  fadeTextSpeed = titleInSpeed;
  co_await showTitle(title);
  co_await seconds(titleSeconds);
  // Replacing the teddy can take half a second. On day 5 that pause falls after the title has
  // faded, on the other days while it still stands.
  if (day != lastDay) co_await putTeddyBack();
  co_await hideTitle(title);
  if (day == lastDay) co_await putTeddyBack();

  changeTheHouse(day);
  co_await wakeUp(day);
  showWear(day);
  co_await handOverControls();
  allBedButtons->setActive(true);
  refresh(*Vetla, *VetlaEye, *VetlaEyeColor);
  refresh(*Vetla1, *VetlaEye1, *VetlaEyeColor1);
}

// The two sequences take turns from game to game.
void startADay::gameOver() {
  // A stored 1 picks the second sequence and stores 0; any other value picks the first and stores
  // 1.
  const bool second = settings().getInt(nextGameOverKey) == 1;
  settings().setInt(nextGameOverKey, second ? 0 : 1);
  startRoutine(second ? gameController->startEndScene2() : gameController->startEndScene());
}

// Day 5 has no case because its title depends on more than the number. He is told that it is the
// last day if the painting is incomplete, and on hard even if it is complete.
startADay::Title startADay::titleOf(int day) const {
  switch (day) {
    case 1: return {&startADay::FadeText1, day1Text};
    case 2: return {&startADay::FadeText2, day2Text};
    case 3: return {&startADay::FadeText3, day3Text};
    case 4: return {&startADay::FadeText4, day4Text};
    case extraDay: return {&startADay::FadeText6, day6Text};
  }
  if (paintingComplete() && storedDifficulty(settings()) != Difficulty::hard) return {&startADay::FadeText5, day5Text};
  return {&startADay::FadeText5LD, day5LastDayText};
}

Routine startADay::showTitle(Title title) {
  soundHolder->startTextSound();
  co_await (this->*title.fade)(0, 1);
}

Routine startADay::hideTitle(Title title) {
  fadeTextSpeed = titleOutSpeed;
  soundHolder2->fadeUp = true;
  co_await (this->*title.fade)(1, 0);
  title.object->setActive(false);
  allTexts->setActive(false);
}

// A teddy that he has carried and dropped is a copy, and so can be told from one that lies where it belongs.
Routine startADay::putTeddyBack() {
  const auto stray = scene().find("Teddy(Clone)");
  if (ossmiraAppeard || !stray) co_return;
  stray->destroy();
  const Ref<Object> fresh = scene().place(Teddy, *TeddyPos);
  co_await seconds(0.5f);
  // Under its copy's name it would be taken for a stray the next morning and replaced again.
  fresh->setName("Teddy");
}

// The tags decide how handleDoors() treats these doors: from day 2 she can open the first after a
// pause, and from day 3 the second is one that she has to force. The blood is also switched off
// here, on days 2, 3 and 5.
void startADay::changeTheHouse(int day) {
  if (day == 2) doorRoom1->setTag(doors::inner.closedTag);
  if (day == 3) doorRoom2->setTag(doors::lockedTag);
  setActive({bloodscreen, bloodOnBed}, day == 4 || day == extraDay);
}

// The settling routine runs beside the six-second wait. Switching playerInBed off at the end is
// what stops its loop, so that must happen even if he needs no lowering.
Routine startADay::wakeUp(int day) {
  animationHolder->crossFade(wakingClip(day));
  animationHolder->setSpeed("PlayerInBed", 1);  // The night before ran it backwards.
  kliverUrBedLjud->setActive(true);
  co_await Fade(opaque, 0);
  blackScreenTexture->setActive(false);
  startRoutine(settleIntoHisStance());
  co_await seconds(gettingUpSeconds);
  playerInBed->setActive(false);
  Player->setActive(true);
}

// If she found him crouching under a bed he gets up crouching, and the view must end as low as his eye will be.
Routine startADay::settleIntoHisStance() {
  // Half of the lost height: a controller of 1 against a standing height of 2 would lower the view
  // by 0.5, and at full height by nothing.
  const float sinking = (standingHeight - Player->get<CharacterController>().height) / 2;
  const Vec3 eye = playerCam->object().position() - worldUp * sinking;
  const Vec3 upright = playerInBed->position();
  co_await seconds(gettingUpSeconds - settlingSeconds);
  // After four seconds of waiting the blend fills the last two. It ends when the bed view is
  // switched off, not on time, and smoothstep holds at 1 if that comes late.
  for (float time = 0; playerInBed->active(); time += deltaTime()) {
    playerInBed->setPosition(glm::mix(upright, eye, glm::smoothstep(0.0f, settlingSeconds, time)));
    co_await nextFrame();
  }
  // The next morning reads its upright position from here, so without this the lowering would add
  // up from day to day.
  playerInBed->setPosition(upright);
}

// Day 3 clears the day 2 flags and sets its own. Later days return early, so they keep the day 3
// state.
void startADay::showWear(int day) {
  if (day == 2) haveToLeaveText->setActive(true);
  if (day > 3) return;
  auto& controller = Player->get<FPSControllerNEW>();
  controller.day2 = playerCam->day2 = day == 2;
  controller.day3 = playerCam->day3 = day == 3;
}

// The enemies are enabled last, once the joystick has faded in and he can get away. In laterDay()
// their state is refreshed only after this returns.
Routine startADay::handOverControls() {
  joystick->setActive(true);
  co_await FadeJoy(0, opaque);
  joystickTexture->setAlpha(opaque);
  joystickRingTexture->setAlpha(opaque);
  setActive({crouchButton, optionButton, mittPrick}, true);
  switchVideoButton(engine(), true);
  kliverUrBedLjud->setActive(false);
  Vetla->setEnabled(true);
  Vetla1->setEnabled(true);
}

REGISTER_COMPONENTS(startADay)

}  // namespace vetla
