/*
 * Maps each tag of a carriable object to the members of pickUp that belong to it: the flag, the
 * model in the hand, the template placed when it is put down, and optionally a hint and a sound.
 * The entries hold member pointers and no state, so one constant table can serve the shared code
 * in pickUp::offerItem(), take() and putDown(), which reach the fields through `this->*`.
 * offerItem() walks the table from the top and stops at the first tag that matches.
 */
#include "items/item_kinds.h"

namespace vetla {
namespace {

using Hand = pickUp;

// Entries follow the member order of ItemKind. One that ends after the template has a null hint,
// which users must test for, and falls back on plockaUppObject as its sound: "vas" lacks both,
// "hammer" lacks only the sound. `have` also serves as the identity of a kind in readyInHand() and
// putDown(), so no two entries may share it.
constexpr ItemKind kinds[] = {
    {"avbitare", &Hand::haveAvbitare, &Hand::avbitare, &Hand::newAvbitare, &Hand::AvbitarTongText},
    {"hammer", &Hand::haveHammare, &Hand::hammare, &Hand::newHammare, &Hand::hammerText},
    {"vas", &Hand::havevas, &Hand::vas, &Hand::newvas},
    {"vas2", &Hand::havevas2, &Hand::vas2, &Hand::newvas2},
    {"safekey", &Hand::havesafeKey, &Hand::safeKey, &Hand::newsafeKey, &Hand::safeKeyText, &Hand::plockaUppNyckel},
    {"exitkey", &Hand::haveexitKey, &Hand::exitKey, &Hand::newexitKey, &Hand::HusnyckelText, &Hand::plockaUppNyckel},
    {"hanglockkey", &Hand::havehanglockKey, &Hand::hanglockKey, &Hand::newhanglockKey, &Hand::hangLockKeyText,
     &Hand::plockaUppNyckel},
    {"dpadlockCode", &Hand::havepadlockCode, &Hand::padlockCode, &Hand::newpadlockCode, &Hand::padlockCodeText},
    {"armborst", &Hand::havearmborst, &Hand::armborst, &Hand::newarmborst, &Hand::CrossbowText,
     &Hand::plockaUppCrossbow},
    {"weaponkey", &Hand::haveweaponKey, &Hand::weaponKey, &Hand::newweaponKey, &Hand::weaponKeyText},
    {"screwdriver", &Hand::havescrewdriver, &Hand::screwdriver, &Hand::newscrewdriver, &Hand::screwdriverText},
    {"plankawalk", &Hand::haveplanka, &Hand::planka, &Hand::newplanka, &Hand::plankText},
    {"battery", &Hand::havebattery, &Hand::battery, &Hand::newbattery, &Hand::batteryText},
    {"tb1", &Hand::havetb1, &Hand::tb1, &Hand::newtb1, &Hand::tavelbitText},
    {"tb2", &Hand::havetb2, &Hand::tb2, &Hand::newtb2, &Hand::tavelbitText},
    {"tb3", &Hand::havetb3, &Hand::tb3, &Hand::newtb3, &Hand::tavelbitText},
    {"tb4", &Hand::havetb4, &Hand::tb4, &Hand::newtb4, &Hand::tavelbitText},
    {"playhousekey", &Hand::haveplayhouseKey, &Hand::playhouseKey, &Hand::newplayhouseKey, &Hand::playhouseKeyText,
     &Hand::plockaUppNyckel},
    {"melon", &Hand::havemelon, &Hand::melon, &Hand::newmelon, &Hand::melonText},
    {"teddy", &Hand::haveteddy, &Hand::teddy, &Hand::newteddy, &Hand::teddyText, &Hand::pickUpTeddy},
    {"kugg1", &Hand::havekugg1, &Hand::kugg1, &Hand::newkugg1, &Hand::cogwheelText},
    {"kugg2", &Hand::havekugg2, &Hand::kugg2, &Hand::newkugg2, &Hand::cogwheelText},
    {"message", &Hand::havemessage, &Hand::message, &Hand::newmessage},
    {"brunnsvevpickup", &Hand::havebrunnsvev, &Hand::brunnsvev, &Hand::newbrunnsvev, &Hand::winchhandleText},
    {"shotgun", &Hand::haveoldShotgun, &Hand::oldShotgun, &Hand::newoldShotgun, &Hand::ShotgunText},
    {"shotgunp1", &Hand::havegunDel1, &Hand::gunDel1, &Hand::newgunDel1, &Hand::PartOfShotgunText},
    {"shotgunp2", &Hand::havegunDel2, &Hand::gunDel2, &Hand::newgunDel2, &Hand::PartOfShotgunText},
    {"shotgunp3", &Hand::havegunDel3, &Hand::gunDel3, &Hand::newgunDel3, &Hand::PartOfShotgunText},
    {"carkey", &Hand::havecarKey, &Hand::carKey, &Hand::newcarKey, &Hand::carKeyText},
};

}  // namespace

// The array is static, so pointers to its entries stay valid, and take() can compare kinds by
// address.
std::span<const ItemKind> itemKinds() { return kinds; }

}  // namespace vetla
