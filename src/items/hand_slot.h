#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"
#include "player/reach.h"
#include "ui/touch_buttons.h"

namespace vetla {

class Animation;
class CheckTheExitDoor;
class EnemyAIVetla;
class Renderer;
class RigidBody;
class giljotinTrigger;
class playerVevar;
class prisonDoorOpenClose;
class skruvplatta;
class skruvplattaOutside;
class soundEffects;
struct ItemKind;
struct UseTarget;

/// The one thing he can carry. Offers what he looks at, takes it, uses what he holds on it, and puts things down.
/// The kinds of item are listed in item_kinds.cpp, and what they can be used on in use_targets.cpp.
class pickUp : public Behaviour {
 public:
  static constexpr float reach = 5;

  Ref<EnemyAIVetla> Vetla;  ///< She knows when he holds the teddy.
  Ref<CheckTheExitDoor> gameController;
  Ref<soundEffects> soundHolder;
  Ref<Object> SeeRay, dropPoint, dropPointPlanka;
  LayerMask layerMask = reachThroughLayer;  ///< What the ray passes through, until `start` inverts it.
  bool playerTaken = false;

  // Requests, and the buttons that make them.
  bool PickUp = false, dropObject = false, placeObject = false;
  Ref<Object> pickUpButton, dropObjectButton, placeObjectButton, mittenRing;

  // For each kind of item: its model in the hand, the template it is put down as, and whether he holds it.
  Ref<Object> avbitare, hammare, vas, vas2, safeKey, exitKey, hanglockKey, padlockCode, armborst, weaponKey,
      screwdriver, planka, battery, tb1, tb2, tb3, tb4, playhouseKey, melon, teddy, kugg1, kugg2, message, brunnsvev,
      oldShotgun, gunDel1, gunDel2, gunDel3, carKey;
  Template newAvbitare, newHammare, newvas, newvas2, newsafeKey, newexitKey, newhanglockKey, newpadlockCode,
      newarmborst, newweaponKey, newscrewdriver, newplanka, newbattery, newtb1, newtb2, newtb3, newtb4, newplayhouseKey,
      newmelon, newteddy, newkugg1, newkugg2, newmessage, newbrunnsvev, newoldShotgun, newgunDel1, newgunDel2,
      newgunDel3, newcarKey;
  bool haveAvbitare{}, haveHammare{}, havevas{}, havevas2{}, havesafeKey{}, haveexitKey{}, havehanglockKey{},
      havepadlockCode{}, havearmborst{}, haveweaponKey{}, havescrewdriver{}, haveplanka{}, havebattery{}, havetb1{},
      havetb2{}, havetb3{}, havetb4{}, haveplayhouseKey{}, havemelon{}, haveteddy{}, havekugg1{}, havekugg2{},
      havemessage{}, havebrunnsvev{}, haveoldShotgun{}, havegunDel1{}, havegunDel2{}, havegunDel3{}, havecarKey{};
  Sound plockaUppObject, plockaUppNyckel, plockaUppCrossbow, pickUpTeddy;

  // The crossbow and its dart.
  Ref<Object> arrowButton, shootArrowRay, arrowArmborst, Armborstladdad, ArmborstOladdad;
  Template newArrow;
  bool haveArrow = false, armborstArrowOK = false;

  // The shotgun and its shell.
  Ref<Object> shootButton, shootRay, ammo;
  Ref<Animation> oldShotgunAnim;
  bool oldShotgunLoaded = false;

  // The plank over the hole.
  bool plankaHighlighted = false;
  Ref<Object> highlightedPlanka, highlightedPlankaTrigger, plankaHole;

  // The exit door's locks.
  Ref<Renderer> LampaDoor1, LampaDoor2;
  Ref<Object> avklipptKabel, avklipptKabelCellar, batteryOnPlace, extremeLockOn, extremeLockOff;
  Ref<RigidBody> Bom;
  Ref<Animation> DdoorLock, batterySpak;

  // The fan.
  Ref<Animation> fan;
  Ref<Object> fanCollider, KabelVind, avklipptKabelVind;

  // The cage.
  Ref<Object> kamera, kameraBroken, kameraSeeTrigger, gallerColliders;
  Ref<Collider> galler;
  Ref<prisonDoorOpenClose> prisonDoor;
  bool playerInPrison = false;

  // The screw plates, the playhouse, the guillotine and the well.
  Ref<skruvplatta> skruvPlatta;
  Ref<skruvplattaOutside> skruvPlattaOutside;
  Ref<Object> playhouseDoor, kugg1inPlace, kugg2inPlace;
  Ref<Animation> playHouseLucka;
  bool kugg1OK = false, kugg2OK = false;
  Ref<Object> giljoCutArea, melonInPlace;
  Ref<giljotinTrigger> giljotin;
  Ref<Object> brunnsvevInPlace;
  Ref<playerVevar> brunnsvevsHolder;

  Sound klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen, hitCam, placeBattery,
      placebrunnsvev, placeMelon, drarIspak;
  bool playSound = false;  ///< A use is under way.

  /// What the item he looks at is.
  Ref<Object> hangLockKeyText, padlockCodeText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText, CrossbowText,
      TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText, tavelbitText, playhouseKeyText,
      melonText, teddyText, cogwheelText, winchhandleText, PartOfShotgunText, ShotgunText, AmmoText, carKeyText;
  /// Why a press did nothing.
  Ref<Object> NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText, NeedAvbitarTongText, NeedHusnyckelText,
      NeedpadlockCodeText, NeedCrossbowText, NeedweaponKeyText, NeedscrewdriverText, NeedbatteryText,
      missinTavelbitarText, NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText, NeedWinchhandleText,
      NeedShotgunText, ShotgunLoadedText, NeedcarKeyText;
  /// Texts that only the timer hides.
  Ref<Object> NeedFindSwitchText, CantopenDoorYetText, somethingInsideMelonText;
  bool haveSeenMelonText = false;
  bool textTimerOnOff = false;
  float textTimer = 0;

  SCENE_FIELDS(Vetla, gameController, soundHolder, SeeRay, dropPoint, dropPointPlanka, layerMask, playerTaken, PickUp,
               dropObject, placeObject, pickUpButton, dropObjectButton, placeObjectButton, mittenRing, avbitare,
               hammare, vas, vas2, safeKey, exitKey, hanglockKey, padlockCode, armborst, weaponKey, screwdriver, planka,
               battery, tb1, tb2, tb3, tb4, playhouseKey, melon, teddy, kugg1, kugg2, message, brunnsvev, oldShotgun,
               gunDel1, gunDel2, gunDel3, carKey, newAvbitare, newHammare, newvas, newvas2, newsafeKey, newexitKey,
               newhanglockKey, newpadlockCode, newarmborst, newweaponKey, newscrewdriver, newplanka, newbattery, newtb1,
               newtb2, newtb3, newtb4, newplayhouseKey, newmelon, newteddy, newkugg1, newkugg2, newmessage,
               newbrunnsvev, newoldShotgun, newgunDel1, newgunDel2, newgunDel3, newcarKey, haveAvbitare, haveHammare,
               havevas, havevas2, havesafeKey, haveexitKey, havehanglockKey, havepadlockCode, havearmborst,
               haveweaponKey, havescrewdriver, haveplanka, havebattery, havetb1, havetb2, havetb3, havetb4,
               haveplayhouseKey, havemelon, haveteddy, havekugg1, havekugg2, havemessage, havebrunnsvev, haveoldShotgun,
               havegunDel1, havegunDel2, havegunDel3, havecarKey, plockaUppObject, plockaUppNyckel, plockaUppCrossbow,
               pickUpTeddy, arrowButton, shootArrowRay, arrowArmborst, Armborstladdad, ArmborstOladdad, newArrow,
               haveArrow, armborstArrowOK, shootButton, shootRay, ammo, oldShotgunAnim, oldShotgunLoaded,
               plankaHighlighted, highlightedPlanka, highlightedPlankaTrigger, plankaHole, LampaDoor1, LampaDoor2,
               avklipptKabel, avklipptKabelCellar, batteryOnPlace, extremeLockOn, extremeLockOff, Bom, DdoorLock,
               batterySpak, fan, fanCollider, KabelVind, avklipptKabelVind, kamera, kameraBroken, kameraSeeTrigger,
               gallerColliders, galler, prisonDoor, playerInPrison, skruvPlatta, skruvPlattaOutside, playhouseDoor,
               kugg1inPlace, kugg2inPlace, playHouseLucka, kugg1OK, kugg2OK, giljoCutArea, melonInPlace, giljotin,
               brunnsvevInPlace, brunnsvevsHolder, klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked,
               safeDoorOpen, vapenDoorOpen, hitCam, placeBattery, placebrunnsvev, placeMelon, drarIspak, playSound,
               hangLockKeyText, padlockCodeText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText, CrossbowText,
               TranquilizerDartText, weaponKeyText, screwdriverText, plankText, batteryText, tavelbitText,
               playhouseKeyText, melonText, teddyText, cogwheelText, winchhandleText, PartOfShotgunText, ShotgunText,
               AmmoText, carKeyText, NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText, NeedAvbitarTongText,
               NeedHusnyckelText, NeedpadlockCodeText, NeedCrossbowText, NeedweaponKeyText, NeedscrewdriverText,
               NeedbatteryText, missinTavelbitarText, NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText,
               NeedWinchhandleText, NeedShotgunText, ShotgunLoadedText, NeedcarKeyText, NeedFindSwitchText,
               CantopenDoorYetText, somethingInsideMelonText, haveSeenMelonText, textTimerOnOff, textTimer)

  void start() override { layerMask = ~layerMask; }
  void update() override;

  /// Null while the hand is empty.
  const ItemKind* held() const;

 private:
  // hand_slot.cpp: looking, and the hints.
  void look();
  /// Shows the button and the ring, and takes the press if there is one.
  bool offer();
  void withdraw();
  /// Until the timer runs out, which may be soon.
  void showBriefly(Object& text);
  void showAfresh(Object& text);
  void hideFailureHints();
  void runHintTimer();
  void play(const Sound& sound) const;

  // take_and_drop.cpp
  /// False if it is no item.
  bool offerItem(Object& item);
  void take(const ItemKind& kind, Object& item);
  void readyInHand(const ItemKind& kind);
  void showCrossbow(bool loaded);
  void showShotgun();
  void loadDart(Object& dart);
  void loadShell(Object& shell);
  void putDown(const ItemKind& kind, const Object& where);
  void drop();
  void layPlank();
  void emptyHand(const ItemKind& kind);
  /// Leaves the held item in a mechanism, for good.
  void consume();

  // use_targets.cpp
  void offerUse(Object& target);
  void use(const UseTarget& kind, Object& target);
  void offerPainting();
  void audio() { playSound = false; }
  void cutLampCable(Object& cable, Renderer& lamp, bool& lampOk, Object& cutEnds);
  void cutHallCable(Object& cable);
  void cutCellarCable(Object& cable);
  void cutFanCable(Object& cable);
  void strikeExitPlank(Object& plank);
  void strikeAtticPlank(Object& plank);
  void tryExitDoor(Object& door);
  void unlock(Object& lock);
  void openHangingPadlock(Object& lock);
  void openPlayhousePadlock(Object& lock);
  void openCodePadlock(Object& lock);
  void fitBattery(Object& holder);
  void openSafe(Object& door);
  void openWeaponCabinet(Object& door);
  void unscrewFirst(Object& screw);
  void unscrewSecond(Object& screw);
  template <auto loosened, auto removeScrew>
  void unscrewOutside(Object& screw);
  void smashCamera(Object& camera);
  void layMelon(Object& block);
  void fitCog(Object& bigCog);
  void fitCrank(Object& well);
  void pullLever(Object& lever);
  void puzzleOverMotor(Object& motor);
  template <bool prisonDoorOpenClose::*pulled>
  void pullPin(Object& pin);
  void rattleExitDoor();
  void rattleMetalDoor();
  void jogBatteryLever();
};

/// The button that takes or uses.
class SeeObjects : public TouchButton {
 public:
  Ref<pickUp> handHolder;

  SCENE_FIELDS(handHolder)

 private:
  void onTouch() override;
};

/// The drop button.
class dropObjects : public TouchButton {
 public:
  Ref<pickUp> handHolder;

  SCENE_FIELDS(handHolder)

 private:
  void onTouch() override;
};

}  // namespace vetla
