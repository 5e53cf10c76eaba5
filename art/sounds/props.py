"""Props that fall (`ObjectLjud`, unless another field is named)."""

from .catalogue import sound
from .synth.foley import (BRASS, CARD, CHINA, GLASS, IRON, SHEET, STONE, WOOD, bounce, knock, rattle, scrape, shatter,
                          splinter, thud)
from .synth.space import room
from .synth.waves import mix


@sound(-12)
def table():
    """LitetBordVR, LitetBordSR3"""
    return room(mix(thud(70), bounce(WOOD, 92, 0.2, 5, 4500), (0.08, 0.5 * bounce(WOOD, 260, 0.15, 4))))


@sound(-13)
def chair():
    """ChairSR1"""
    return room(mix(0.5 * thud(90), bounce(WOOD, 175, 0.14, 6), (0.11, 0.7 * bounce(WOOD, 330, 0.17, 5))))


@sound(-13)
def lamp():
    """LampaVR, LampaRumBV, LampaSR2"""
    return room(mix(bounce(IRON, 330, 0.15, 3), 0.6 * knock(CARD, 170), (0.03, 0.7 * shatter(GLASS, 2200, 0.45))))


@sound(-14, takes=3)
def picture(take):
    """the three clips of `objectsFallFloorTavla`"""
    return room(mix(knock(WOOD, 250 + 70 * take), (0.13 + 0.06 * take, bounce(CARD, 130 + 30 * take, 0.08, 4)),
                    (0.14 + 0.06 * take, 0.35 * rattle(GLASS, 1000 + 250 * take, 0.2, 5))))


@sound(-14)
def candlestick():
    """`ljusstakeFallFloar`"""
    return room(mix(0.6 * knock(WOOD, 140), bounce(BRASS, 640, 0.19, 8)))


@sound(-13)
def plate():
    """Tallrik1 to Tallrik3"""
    return room(mix(0.5 * knock(WOOD, 170), knock(CHINA, 720), (0.015, shatter(CHINA, 1150))))


@sound(-17)
def hanger():
    """Galge"""
    return room(mix(bounce(WOOD, 560, 0.12, 6), 0.35 * bounce(BRASS, 1750, 0.12, 4)))


@sound(-11)
def grate():
    """GallerDoor; the cage door when it falls"""
    return room(mix(0.7 * thud(75), bounce(IRON, 155, 0.17, 6), 0.6 * bounce(IRON, 410, 0.13, 7)), 1, 0.35)


@sound(-13)
def iron_bar():
    """the bar across the exit door"""
    return room(mix(0.8 * knock(WOOD, 95, 2000), knock(IRON, 270), (0.12, 0.8 * bounce(IRON, 270, 0.09, 5))))


@sound(-14)
def steel_plate():
    """the plate that is screwed over the duct"""
    return room(mix(knock(SHEET, 240), (0.22, bounce(SHEET, 175, 0.07, 9))), 1, 0.35)


@sound(-13)
def bumper():
    """what falls off the car"""
    return room(mix(0.5 * knock(STONE, 300), bounce(SHEET, 135, 0.24, 4), (0.5, 0.2 * scrape(SHEET, 310, 0.35))), 0.9)


@sound(-13)
def crate():
    """WoodenBox; `boxFall.boxLjud`"""
    return room(mix(0.7 * thud(85), bounce(WOOD, 125, 0.22, 3), 0.4 * splinter(300, 0.1)))


@sound(-11)
def pedestal():
    """Pedistal"""
    return room(mix(thud(52, 0.5), bounce(STONE, 150, 0.13, 3), 0.7 * knock(WOOD, 65, 1500),
                    (0.3, 0.25 * scrape(STONE, 120, 0.6, hardness=1500))), 0.8)


@sound(-13)
def manikin():
    """ManikinDoll"""
    return room(mix(thud(88), knock(CARD, 115), (0.07, 0.7 * rattle(WOOD, 400, 0.45, 7)),
                    (0.25, 0.6 * bounce(WOOD, 210))))


@sound(-15)
def can():
    """MetalCanOuthouse"""
    return mix(bounce(SHEET, 430, 0.2, 7), (0.55, 0.15 * scrape(SHEET, 430, 0.7)))


@sound(-14)
def plank():
    """`PlanksMakesSound`; the loose plank; `onlySound`"""
    return room(mix(knock(WOOD, 205), (0.09, bounce(WOOD, 148, 0.11, 6))))


@sound(-18)
def cardboard():
    """`KartongMakeSound`"""
    return room(mix(bounce(CARD, 105, 0.16, 3, 2500), (0.15, 0.2 * scrape(CARD, 240, 0.3))))


@sound(-20)
def topple():
    """`disableKinematic.sound`: something starts to tip"""
    return room(mix(0.5 * scrape(WOOD, 230, 0.25), rattle(WOOD, 190, 0.35, 3)))
