"""Doors, drawers and lids."""

from .catalogue import sound
from .synth.foley import (BRASS, CARD, GLASS, IRON, LATCH, SHEET, STONE, WOOD, bounce, cloth, creak, knock, latch,
                          rattle, scrape, splinter, thud, whoosh, wind)
from .synth.space import room
from .synth.waves import about, between, faded, mix, repeated, unit


def _shut(pitch, catch):
    """A leaf meeting its frame."""
    return unit(mix(knock(WOOD, pitch, 2200), 0.7 * knock(WOOD, pitch * 2.3, 3000), 0.8 * thud(pitch * 0.85),
                    (0.012, 0.4 * latch(catch))))


def _tugs(count, interval, make):
    return mix(*[(index * interval + between(0, 0.03), between(0.6, 1) * make()) for index in range(count)])


@sound(-18, takes=3)
def inner_open(take):
    """`doorOpen` of `OpenCloseDoors`; give neighbouring doors different takes"""
    slips = ((45, 160, 390, 470, 330), (22, 48, 120, 95, 36), (260, 560, 500, 720, 610))[take]
    hinge = mix(creak(WOOD, about(150), 0.95, slips), 0.35 * creak(LATCH, about(700), 0.95, slips))
    return room(mix(0.8 * latch(about(750)), 0.4 * knock(WOOD, 110, 1500), (0.12, 0.6 * hinge)), 0.7, 0.3)


@sound(-16, takes=3)
def inner_close(take):
    """`doorClose` of `OpenCloseDoors`; the leaf lands 0.9 s in"""
    slips = ((380, 300, 110), (105, 70, 30), (640, 480, 300))[take]
    return room(mix(0.17 * creak(WOOD, about(150), 0.8, slips), (0.9, _shut(about(82), about(750)))), 0.7, 0.3)


@sound(-17)
def inner_locked():
    """`doorLockedLjud` of the inner, attic and back doors"""
    return room(_tugs(4, 0.15, lambda: mix(latch(about(680)), (0.03, 0.8 * knock(WOOD, 105, 1800)))))


@sound(-17)
def inner_unlock():
    """`doorUnLockedLjud`"""
    key = mix(0.35 * rattle(LATCH, 2100, 0.15, 4), (0.17, latch(520)))
    return room(mix(key, (0.33, 0.6 * creak(WOOD, 140, 0.8, (40, 210, 330, 180)))), 0.7, 0.3)


@sound(-17)
def attic_open():
    """`OpenCloseDoorVind.doorOpen`: a door on a spring"""
    return room(mix(latch(560), (0.08, 0.6 * creak(IRON, 210, 0.95, (18, 45, 80))),
                    (0.1, 0.5 * creak(WOOD, 120, 0.9, (90, 240)))), 1)


@sound(-13)
def attic_close():
    """`OpenCloseDoorVind.doorClose`"""
    return room(mix(0.3 * creak(IRON, 210, 0.85, (80, 22)), (0.9, _shut(70, 560)), (0.92, 0.2 * knock(IRON, 210))), 1)


@sound(-18)
def back_open():
    """`OpenCloseBackdoor.doorOpen`"""
    return mix(bounce(IRON, 620, 0.07, 2), (0.15, 0.7 * creak(WOOD, 100, 0.9, (30, 150, 210, 70))))


@sound(-15)
def back_close():
    """`OpenCloseBackdoor.doorClose`"""
    return mix(0.3 * creak(WOOD, 100, 0.8, (190, 60)), (0.9, bounce(WOOD, 78, 0.09, 3)), (0.93, 0.3 * knock(IRON, 620)))


@sound(-20)
def small_open():
    """`OpenCloseSmallDoors.doorOpen`"""
    return room(mix(0.7 * knock(WOOD, 340), (0.06, creak(WOOD, 270, 0.7, (150, 640, 820, 560)))))


@sound(-19)
def small_close():
    """`OpenCloseSmallDoors.doorClose`"""
    return room(mix(0.35 * creak(WOOD, 270, 0.7, (700, 320)), (0.85, bounce(WOOD, 165, 0.06, 2, 3500))))


@sound(-20)
def wardrobe_open():
    """`OpenCloseGarde1.doorLjud`"""
    return room(mix(knock(WOOD, 190, 3000), (0.04, 0.7 * creak(WOOD, 115, 0.5, (60, 210, 150))),
                    (0.2, 0.1 * rattle(BRASS, 1300, 0.3, 3))))


@sound(-19)
def wardrobe_close():
    """`OpenCloseGarde1.doorLjud2`"""
    return room(mix(0.3 * creak(WOOD, 115, 0.4, (180, 70)), (0.44, bounce(WOOD, 98, 0.05, 2, 1800))))


@sound(-22, takes=2)
def cupboard(take):
    """`doorLjud` of `OpenCloseKitchenDoor1` and `OpenCloseKitchenDoor2`"""
    return room(mix(knock(LATCH, 1100 + 300 * take), 0.7 * knock(WOOD, 220, 2500),
                    (0.05, 0.4 * creak(WOOD, 310, 0.35, (220, 480 + 200 * take)))))


@sound(-21)
def fridge():
    """`OpenCloseKyl.doorLjud`"""
    return room(mix(0.5 * latch(480), (0.04, thud(110, 0.15)), (0.05, 0.3 * whoosh(0.2, 700)),
                    (0.12, 0.22 * rattle(GLASS, 1450, 0.35, 5))))


@sound(-22)
def drawer_out():
    """`LodaUt`"""
    return room(mix(0.7 * scrape(WOOD, 190, 0.45, (0, 1, 0.8, 0.9, 0.2), 4000), (0.43, 0.7 * knock(WOOD, 240, 3000))))


@sound(-21)
def drawer_in():
    """`LodaIn`"""
    return room(mix(0.5 * scrape(WOOD, 165, 0.43, (0, 0.6, 1, 0.7), 3500), (0.42, knock(WOOD, 130, 2500)),
                    (0.45, 0.12 * rattle(LATCH, 1900, 0.12, 3))))


@sound(-22)
def display_cabinet():
    """`doorLjud` of the four `openCloseVitrindoor` watchers"""
    return room(mix(latch(1500), 0.4 * rattle(GLASS, 880, 0.25, 6),
                    (0.12, 0.4 * creak(LATCH, 950, 0.65, (420, 900, 760)))))


@sound(-18)
def trunk_open():
    """`openCloseBaklucka.doorOpen`"""
    return room(mix(latch(430), 0.5 * knock(SHEET, 105, 1500), (0.15, 0.5 * creak(SHEET, 170, 0.8, (35, 120, 160)))))


@sound(-15)
def trunk_close():
    """`openCloseBaklucka.doorClose`"""
    return room(mix(0.25 * creak(SHEET, 170, 0.7, (150, 50)),
                    (0.88, mix(thud(68), knock(SHEET, 88, 1800), 0.4 * latch(430)))))


@sound(-19)
def trunk_locked():
    """`openDoors.bakluckaLocked`"""
    return room(_tugs(2, 0.2, lambda: mix(latch(450), 0.5 * knock(SHEET, 105, 900))))


@sound(-18)
def bonnet_open():
    """`openCloseMotorhuv.doorOpen`"""
    return room(mix(knock(SHEET, 62, 2500), 0.5 * knock(IRON, 350),
                    (0.15, 0.6 * creak(IRON, 280, 0.8, (70, 310, 420)))))


@sound(-14)
def bonnet_close():
    """`openCloseMotorhuv.doorClose`"""
    return room(mix(0.25 * creak(IRON, 280, 0.7, (380, 120)), (0.88, bounce(SHEET, 60, 0.07, 3, 4000))))


@sound(-14)
def car_door_broken():
    """`openDoors.brokenCarDoor`: it comes off its hinges"""
    return room(mix(0.6 * latch(380), (0.08, 0.5 * creak(SHEET, 140, 0.4, (30, 240))), (0.42, 0.5 * knock(IRON, 520)),
                    (0.75, bounce(SHEET, 96, 0.17, 5))), 0.9)


@sound(-22)
def glove_box():
    """the glove box's lid, after the click of its button"""
    return mix(0.2 * creak(SHEET, 620, 0.22, (90, 260)), (0.28, bounce(CARD, 260, 0.05, 3)))


@sound(-21)
def microwave():
    """`openDoors.microDoor`"""
    return room(mix(latch(900), (0.05, 0.5 * knock(SHEET, 290, 3000)), (0.06, 0.1 * knock(BRASS, 2050))))


@sound(-15)
def garage():
    """`openDoors.garagePortSound`"""
    return room(mix(latch(350), 0.7 * scrape(SHEET, 70, 2.2), 0.4 * rattle(IRON, 260, 2.1, 22),
                    (2.15, bounce(SHEET, 55, 0.1, 3, 2500))), 1)


@sound(-21)
def secret_button():
    """`openDoors.secretDoorButton`"""
    return room(mix(knock(STONE, 620), (0.25, 0.4 * rattle(LATCH, 420, 0.4, 6)), (0.7, 0.8 * knock(IRON, 130, 1200))))


@sound(-17)
def secret_open():
    """the source of `openSecretDoorTrigger.doorljud`"""
    return room(mix(scrape(STONE, 75, 2, (0, 1, 0.7, 1, 0), 1800), 0.5 * creak(WOOD, 68, 2, (14, 34, 22)),
                    (1.9, thud(62))), 1)


@sound(-16)
def exit_locked():
    """`pickUp.doorLocked`"""
    return room(_tugs(3, 0.22, lambda: mix(0.7 * latch(430), knock(WOOD, 66, 1400), 0.25 * rattle(IRON, 900, 0.15, 3))))


@sound(-13)
def exit_open():
    """`soundEffects.exitDoorOpen`"""
    return room(mix(0.4 * rattle(LATCH, 1800, 0.2, 4), (0.25, latch(380)), (0.55, knock(IRON, 240, 3000)),
                    (0.75, creak(WOOD, 72, 2.2, (16, 45, 130, 190, 70))),
                    (1.2, 0.5 * faded(wind(3, 600), 1.5, 1.4))), 1.1)


@sound(-19)
def safe_locked():
    """`pickUp.safeDoordoorLocked`"""
    return room(_tugs(2, 0.18, lambda: mix(knock(LATCH, 560), 0.5 * knock(IRON, 190, 1500))))


@sound(-17)
def safe_open():
    """`pickUp.safeDoorOpen`"""
    return room(mix(0.5 * repeated(4, 0.06, lambda: knock(LATCH, 1400)), (0.3, knock(IRON, 150, 3000)),
                    (0.45, 0.5 * creak(IRON, 170, 1, (40, 130, 100)))))


@sound(-18)
def weapon_cabinet_open():
    """`pickUp.vapenDoorOpen`"""
    return room(mix(latch(980), (0.15, 0.5 * knock(SHEET, 190)), (0.2, 0.5 * creak(SHEET, 260, 0.7, (300, 620, 540)))))


@sound(-12)
def trap_wardrobe_close():
    """`triggerCloseGarderobdoor.gardeDoorsClose`"""
    return room(mix(0.3 * whoosh(0.25, 500), (0.22, _shut(92, 600)), (0.3, _shut(84, 480))), 0.3, 0.6)


@sound(-14)
def trap_wardrobe_open():
    """`IfgarderobDoorOpens.gardeDoorsOpen`"""
    return room(mix(splinter(170, 0.1), 0.6 * creak(WOOD, 105, 0.45, (200, 480)),
                    (0.45, bounce(WOOD, 100, 0.08, 3))), 1)


@sound(-17)
def old_open():
    """the rusty hinges of the old doors"""
    return room(mix(creak(IRON, 240, 0.9, (45, 210, 330, 120)), 0.5 * scrape(STONE, 140, 0.8, hardness=2000)), 1.3, 0.4)


@sound(-13)
def old_slam():
    """the tunnel's door, as he crawls in; the leaf lands 0.9 s in"""
    return room(mix(0.3 * creak(IRON, 240, 0.85, (300, 180, 60)), (0.9, _shut(72, 420))), 1.8, 0.5)


@sound(-10)
def smashed():
    """`OpenCloseDoorV.doorDeadLjud`"""
    return room(mix(thud(60), splinter(95, 0.5), (0.45, 0.8 * bounce(WOOD, 80)),
                    (0.5, 0.4 * rattle(WOOD, 350, 0.6, 7))), 1)


@sound(-17)
def sauna_bar():
    """`openDoors.bastuBomNer`"""
    return room(mix(0.4 * scrape(WOOD, 210, 0.35), (0.35, bounce(WOOD, 145, 0.07, 3)), (0.35, 0.3 * knock(IRON, 480))))


@sound(-19)
def window():
    """a source on the window of `PlayerWindowController`"""
    return mix(latch(1300), (0.1, 0.6 * creak(WOOD, 230, 0.5, (120, 420))), (0.6, 0.4 * cloth(0.8)),
               (1.5, knock(WOOD, 160, 2500)), (1.5, 0.3 * rattle(GLASS, 720, 0.15, 4)))
