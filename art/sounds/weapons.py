"""Weapons."""

from .catalogue import sound
from .synth.foley import CARD, IRON, LATCH, WOOD, cloth, creak, knock, latch, scrape, thud, whoosh
from .synth.space import room
from .synth.waves import band, driven, dying, low, mix, noise, tone, unit


@sound(-10)
def shotgun_shot():
    """`soundEffects.gunShot`"""
    blast = mix(dying(unit(noise(0.15))), 1.3 * dying(band(noise(0.7), 180, 1800, 1)), 0.6 * thud(70, 0.6))
    return low(driven(room(driven(blast, 6), 1.6, 0.45), 3.5), 6500)


@sound(-19)
def shotgun_load():
    """`soundEffects.shotgunLoad`"""
    return room(mix(0.35 * scrape(CARD, 680, 0.2), (0.2, 0.5 * knock(CARD, 520)), (0.5, latch(640)),
                    (0.55, 0.6 * thud(150, 0.1))))


@sound(-20)
def shotgun_empty():
    """`soundEffects.shotgunEmpty`"""
    return room(mix(latch(1050), (0.1, 0.3 * scrape(LATCH, 900, 0.18)), (0.28, 0.6 * knock(IRON, 560, 3000))))


@sound(-19)
def shotgun_take_loaded():
    """`soundEffects.pickUpLoaded`"""
    return room(mix(0.3 * cloth(0.25), (0.15, latch(640)), (0.42, 0.6 * latch(1500))))


@sound(-15)
def crossbow_shot():
    """`soundEffects.crossbowShoot`"""
    string = dying(driven(tone(0.35, (190, 135, 128, 125)), 4))
    return room(mix(0.6 * knock(LATCH, 1200), (0.015, knock(WOOD, 210)), (0.015, 0.6 * string),
                    0.4 * whoosh(0.25, 2800)))


@sound(-20)
def crossbow_load():
    """`soundEffects.crossbowLoad`"""
    return room(mix(0.6 * creak(WOOD, 330, 0.5, (25, 60, 130)), (0.5, latch(1200)), (0.7, 0.4 * knock(WOOD, 900))))
