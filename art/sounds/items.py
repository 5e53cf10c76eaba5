"""Items: taken, used and dropped (a drop is the `ObjectLjud` of the item's `HandObjectFalls`)."""

from .catalogue import sound
from .synth.foley import (BRASS, CARD, CHINA, GLASS, IRON, LATCH, SHEET, STONE, WOOD, bounce, cloth, creak, knock,
                          latch, paper, rattle, scrape, shatter, splinter, squelch, thud)
from .synth.instruments import music_box, zither
from .synth.space import room
from .synth.voice import GHOST, voice
from .synth.waves import about, band, driven, dying, faded, mix, repeated, tone


@sound(-25)
def take():
    """`pickUp.plockaUppObject`"""
    return mix(0.6 * knock(WOOD, 380, 2500), cloth(0.25, (0, 1, 0.3, 0)))


@sound(-23)
def take_key():
    """`pickUp.plockaUppNyckel`"""
    return mix(rattle(GLASS, 2900, 0.25, 6), 0.3 * scrape(LATCH, 2000, 0.12))


@sound(-22)
def take_crossbow():
    """`pickUp.plockaUppCrossbow`"""
    return mix(knock(WOOD, 290), 0.5 * cloth(0.3), (0.1, 0.5 * latch(1150)), (0.1, 0.2 * dying(zither(147, 0))))


@sound(-19)
def take_teddy():
    """`pickUp.pickUpTeddy`: the voice box in its belly"""
    return room(mix(0.4 * cloth(0.3), (0.12, band(voice(GHOST, 0.9, (400, 470, 380, 430, 300), "mämäm"), 500, 2600))))


@sound(-18)
def cut():
    """`pickUp.klippKabel` (cables and padlocks)"""
    return room(mix(0.25 * creak(LATCH, 1300, 0.1, 160), (0.1, knock(LATCH, 1650)), (0.1, 0.4 * knock(IRON, 1250))))


@sound(-15)
def pry_plank():
    """`taBortPlanka` of `pickUp`, `stopVetla` and `bomDestroyTrigger`"""
    return room(mix(0.6 * creak(LATCH, 620, 0.35, (260, 780)), (0.28, splinter(185, 0.25))))


@sound(-14)
def smash_camera():
    """`pickUp.hitCam`"""
    return room(mix(knock(SHEET, 340), knock(CARD, 300), 0.6 * shatter(GLASS, 2700, 0.35),
                    (0.1, 0.25 * dying(driven(tone(0.6, (2400, 300)), 4)))))


@sound(-20)
def place_battery():
    """`pickUp.placeBattery`"""
    return room(mix(0.4 * scrape(CARD, 420, 0.15), (0.15, latch(820)),
                    (0.25, 0.2 * faded(driven(tone(0.6, 100), 9), 0.05, 0.4))))


@sound(-20)
def place_crank():
    """`pickUp.placebrunnsvev` (the crank and the cogs)"""
    return mix(0.4 * scrape(IRON, 520, 0.22), (0.22, knock(IRON, 370, 4000)), (0.22, 0.6 * latch(700)))


@sound(-22)
def place_melon():
    """`pickUp.placeMelon`"""
    return mix(thud(150, 0.14), 0.6 * bounce(WOOD, 175, 0.12, 3, 900))


@sound(-21)
def place_painting_piece():
    """`soundEffects.placeTavelbit`"""
    return room(mix(0.5 * paper(0.25), (0.22, knock(WOOD, 420, 4000)), (0.25, 0.2 * music_box(880, 0))))


@sound(-21)
def place_gun_part():
    """`DeliverShotgunParts.placeObjectSound`"""
    return room(mix(knock(WOOD, 155, 3000), 0.6 * bounce(LATCH, 760, 0.07, 3)))


@sound(-17)
def pull_lever():
    """`pickUp.drarIspak`"""
    return room(mix(0.5 * creak(IRON, 390, 0.35, (45, 170)), (0.35, knock(IRON, 175)), (0.35, 0.7 * thud(90))))


@sound(-24)
def unscrew():
    """a source on a screw"""
    return repeated(3, 0.3, lambda: creak(LATCH, 1700, 0.18, (500, about(950))))


@sound(-19)
def drop_key():
    """every key"""
    return room(mix(bounce(GLASS, 2350, 0.1, 6), 0.4 * knock(WOOD, 420)))


@sound(-15, takes=3)
def drop_tool(take):
    """1: the hammer, the crank; 2: the wire cutters, gun parts; 3: the screwdriver"""
    return room(mix(knock(WOOD, 105 + 70 * take, 3000), 0.8 * bounce(IRON, 420 + 390 * take, 0.12, 3 + take)))


@sound(-18)
def drop_wood():
    """the painting pieces"""
    return room(bounce(WOOD, 390, 0.1, 5))


@sound(-25)
def drop_paper():
    """the code note, the message"""
    return mix(paper(0.3), (0.08, 0.5 * knock(CARD, 480, 4000)))


@sound(-15)
def drop_vase():
    """both vases"""
    return room(mix(0.7 * knock(WOOD, 130, 2000), bounce(CHINA, 470, 0.17, 8)))


@sound(-16)
def drop_melon():
    """the melon"""
    return room(mix(thud(115, 0.2), 0.5 * knock(WOOD, 120, 900), 0.15 * squelch(0.15), (0.22, 0.4 * thud(125, 0.15))))


@sound(-16)
def drop_cog():
    """both cogs"""
    return room(mix(0.7 * knock(WOOD, 160), bounce(BRASS, 1020, 0.15, 10)))


@sound(-16)
def drop_battery():
    """the battery"""
    return room(mix(thud(100, 0.18), bounce(STONE, 290, 0.09, 3, 4000)))


@sound(-14)
def drop_gun():
    """the shotgun"""
    return room(mix(0.7 * thud(85), bounce(WOOD, 165, 0.15, 3), (0.05, 0.7 * bounce(IRON, 300, 0.12, 3)),
                    0.4 * latch(900)))


@sound(-15)
def drop_crossbow():
    """the crossbow"""
    return room(mix(bounce(WOOD, 215, 0.13, 4), 0.4 * latch(1150), 0.35 * dying(zither(147, 0))))


@sound(-21)
def drop_dart():
    """`arrowFalls.ObjectLjud`"""
    return room(mix(bounce(WOOD, 940, 0.08, 6), 0.3 * knock(GLASS, 3300)))


@sound(-17)
def drop_padlock():
    """an opened padlock"""
    return room(mix(0.8 * knock(WOOD, 150, 3000), bounce(LATCH, 620, 0.09, 3),
                    (0.05, 0.4 * rattle(BRASS, 1500, 0.2, 3))))


@sound(-20)
def drop_pin():
    """the cage's hinge pins"""
    return room(mix(bounce(BRASS, 2300, 0.13, 7), 0.3 * knock(WOOD, 300), (0.4, 0.12 * scrape(IRON, 1900, 0.5))))
