"""The player."""

from .catalogue import sound
from .synth.foley import (CARD, IRON, SHEET, WOOD, cloth, creak, gravel, knock, latch, scrape, splinter, squelch, thud,
                          whoosh, wind)
from .synth.space import room
from .synth.voice import HIM, breath, voice
from .synth.waves import about, band, driven, mix, noise, repeated, spliced, wander


@sound(-28, takes=6)
def step_floor(_take):
    """`Footsteps.footstepConcrete`, `FootstepScript.footstepConcrete`"""
    heel = mix(knock(WOOD, about(135, 0.1), 1500), 0.7 * thud(about(95), 0.12))
    sole = mix(0.45 * knock(CARD, about(240, 0.15), 2200), 0.07 * cloth(0.14, (0, 1, 0.3, 0)))
    return room(mix(heel, (about(0.075, 0.25), sole)), 0.4, 0.18)


@sound(-28, takes=5)
def step_gravel(_take):
    """`Footsteps.footstepGrus`"""
    return mix(0.35 * thud(about(90), 0.1), gravel(about(0.32), (0.4, 1, 0.4, 0.7, 0.25, 0.08, 0)))


@sound(-30)
def crouch():
    """`soundEffects.hukaSig`"""
    return mix(cloth(0.45, (0, 1, 0.6, 0.2, 0), 2800), (0.2, 0.35 * knock(CARD, 700, 3000)))


@sound(-30)
def stand():
    """`soundEffects.stand`"""
    return mix(cloth(0.5, (0, 0.3, 0.6, 1, 0)), (0.1, 0.3 * breath(HIM, 0.4, "öe")))


@sound(-24)
def bed_under():
    """`soundEffects.bedNer`"""
    return room(mix(0.8 * thud(90), cloth(0.9), (0.2, 0.5 * scrape(WOOD, 110, 0.7, hardness=2200))))


@sound(-24)
def bed_out():
    """`soundEffects.bedUpp`"""
    return room(mix(0.5 * scrape(WOOD, 125, 0.55, hardness=2200), (0.2, cloth(0.7)), (0.7, knock(WOOD, 110, 900))))


@sound(-24)
def bed_climb_out():
    """the source of `kliverUrBedLjud`: six seconds of waking and getting up"""
    springs = [(start, 0.4 * creak(IRON, 310, 0.7, (25, 70, 30))) for start in (1.3, 2.7, 3.7)]
    feet = [(start, 0.7 * knock(WOOD, 110, 900)) for start in (4.5, 4.9)]
    groan = voice(HIM, 0.8, (115, 105, 80), "möm")
    return room(mix(0.4 * breath(HIM, 1, "aö"), (0.8, 0.7 * cloth(1.6)), (1.9, 0.25 * groan), (2.8, cloth(1.5)),
                    *springs, *feet))


@sound(-20)
def coffin_in():
    """`soundEffects.inCoffin`"""
    return room(mix(0.4 * cloth(0.5), 0.6 * creak(WOOD, 95, 0.55, (90, 45)), (0.55, knock(WOOD, 72, 1600))), 0.25, 0.6)


@sound(-20)
def coffin_out():
    """`soundEffects.OutCoffin`"""
    return room(mix(knock(WOOD, 90, 1500), 0.7 * creak(WOOD, 95, 0.8, (35, 80, 130)), (0.4, 0.4 * cloth(0.6))))


@sound(-19)
def car_in():
    """`soundEffects.inCar`"""
    shut = mix(thud(70), 0.6 * knock(SHEET, 75, 900), 0.3 * latch(800))
    return room(mix(0.4 * latch(650), (0.1, 0.3 * cloth(0.5)), (0.2, 0.2 * creak(IRON, 240, 0.3, 45)), (0.6, shut)))


@sound(-19)
def car_out():
    """`soundEffects.outCar`"""
    return room(mix(latch(620), (0.1, 0.5 * creak(SHEET, 130, 0.45, (60, 190))), (0.3, 0.3 * cloth(0.4)),
                    (0.75, knock(SHEET, 80, 1500))))


@sound(-10)
def hit():
    """`soundEffects.playerHit`"""
    blow = driven(mix(thud(75, 0.4), 0.9 * knock(WOOD, 230), 0.4 * squelch(0.2)), 3)
    return room(mix(0.3 * whoosh(0.12, 900), (0.09, blow), (0.17, 0.45 * voice(HIM, 0.3, (170, 140, 85), "aö"))))


@sound(-11)
def land_fatal():
    """`soundEffects.landSound`"""
    body = driven(mix(thud(58, 0.5), knock(WOOD, 70, 1800), (0.03, 0.6 * splinter(520, 0.12))), 2.5)
    return room(mix(body, (0.2, 0.5 * thud(80)), (0.1, 0.3 * voice(HIM, 0.4, (150, 100, 65), "öu"))), 0.9)


@sound(-18)
def land():
    """`soundEffects.landBRSound`"""
    return room(mix(thud(72), (0.05, knock(WOOD, 88, 1400)), 0.25 * cloth(0.4), (0.08, 0.25 * breath(HIM, 0.3, "ö"))))


@sound(-14, loop=True)
def fall_wind():
    """`playerFallingSound.fallWindSound`"""
    return spliced(band(noise(4), 120, 1500, 1) * (1 + 0.5 * wander(4, 17)) + wind(4, 1100), 3)


@sound(-14)
def finger_in_fan():
    """`openDoors.fingerFan`"""
    blades = repeated(4, 0.04, lambda: knock(SHEET, 380, 4000))
    return room(mix(blades, (0.12, 0.8 * voice(HIM, 0.4, (210, 260, 150), "aao")), (0.6, 0.3 * breath(HIM, 0.5, "i"))))
