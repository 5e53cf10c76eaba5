"""Traps, mechanisms and the house's own noises."""

import numpy as np

from .catalogue import sound
from .synth.foley import (CARD, IRON, LATCH, SHEET, STONE, WOOD, bounce, creak, drip, grains, gravel, knock, latch,
                          motor, rattle, scrape, splinter, squelch, thud)
from .synth.instruments import bell, notes
from .synth.space import room
from .synth.voice import GHOST, HIM, hum, scream
from .synth.waves import (about, band, between, driven, faded, high, length, low, mix, noise, repeated, samples,
                          scattered, shaped, spliced, tone, unit, wander, warped, wrapped)
from .tunes import LULLABY_OPENING


@sound(-15, takes=4)
def board_creak(take):
    """`VetlaHear.PlayerLjud`"""
    slips = ((35, 120, 210, 80), (160, 90, 40, 22), (60, 270, 340, 300), (28, 60, 45, 150))[take]
    return room(mix(0.4 * knock(WOOD, 85, 900), creak(WOOD, about(125, 0.2), about(0.7, 0.2), slips)), 0.7, 0.3)


@sound(-10)
def bear_trap_snap():
    """the bear trap's `ObjectLjud`"""
    jaws = driven(mix(knock(IRON, 340), knock(LATCH, 900), 0.8 * thud(95), 0.4 * squelch(0.15)), 3)
    return room(mix(0.3 * knock(LATCH, 1700), (0.04, jaws), (0.12, 0.3 * rattle(IRON, 1250, 0.4, 7)),
                    (0.2, 0.4 * scream(HIM, 0.6, (220, 300, 170), "aaö"))))


@sound(-17)
def bear_trap_laid():
    """`BeartrapOnFloor`"""
    return room(mix(knock(WOOD, 100, 2000), 0.7 * bounce(IRON, 290, 0.08, 3),
                    (0.05, 0.4 * rattle(LATCH, 1350, 0.4, 9))))


@sound(-17)
def bear_trap_freed():
    """`seeBearTrap.removeBeartrapSound`"""
    return room(mix(0.7 * creak(IRON, 340, 0.45, (40, 190, 260)), (0.45, latch(760)),
                    (0.55, 0.5 * bounce(IRON, 300, 0.1, 3))))


@sound(-12)
def alarm_bell():
    """`klockaRinger.klockljud`"""
    return room(mix(*[(swing * about(0.19, 0.04), 0.8**swing * bell(1180, 2.2)) for swing in range(7)]), 0.9)


@sound(-16)
def cage_open():
    """`prisonDoorOpenClose.doorOpen`"""
    return room(mix(latch(400), (0.1, 0.8 * creak(IRON, 255, 1, (110, 520, 690, 430)))), 1, 0.35)


@sound(-11)
def cage_close():
    """`prisonDoorOpenClose.doorClose`"""
    return room(mix(0.4 * creak(IRON, 255, 0.3, (700, 450)), (0.3, bounce(IRON, 125, 0.06, 4)), (0.3, 0.7 * thud(70)),
                    (0.5, 0.6 * latch(400))), 1.2, 0.4)


@sound(-16)
def cage_locked():
    """`openDoors.doorLockedLjud`"""
    return room(repeated(4, 0.14, lambda: mix(knock(IRON, about(255, 0.02)), 0.7 * latch(400))), 1, 0.35)


@sound(-19)
def camera_beep():
    """`camLampBlink.pipljud`"""
    return room(faded(driven(tone(0.16, 1960), 2), 0.004, 0.015))


@sound(-16)
def guillotine_fall():
    """`openDoors.giljotinLjud`"""
    return mix(latch(470), (0.25, 0.6 * scrape(IRON, 610, 0.6, (0, 0.3, 0.6, 1))), (0.85, knock(WOOD, 90)),
               (0.85, 0.4 * knock(IRON, 610)), (1.25, 0.3 * repeated(10, 0.12, lambda: knock(LATCH, 540))))


@sound(-12)
def guillotine_chop():
    """`giljotinTrigger.ObjectLjud`"""
    return room(mix(thud(70, 0.35), knock(WOOD, 110), 0.8 * squelch(0.45), 0.3 * knock(IRON, 610)), 0.8, 0.15)


@sound(-10)
def guillotine_ending():
    """the source of `giljoSoundHolder`; the blade lands 0.85 s in"""
    blow = driven(mix(thud(55, 0.7), knock(WOOD, 85), squelch(0.6), 0.5 * knock(IRON, 610)), 3)
    return room(mix(0.6 * latch(470), (0.25, 0.6 * scrape(IRON, 610, 0.6, (0, 0.2, 0.5, 1))), (0.85, blow)), 2, 0.35)


@sound(-19, loop=True)
def well_crank():
    """`vevarBrunnLjud.vevLjud`"""
    axle = repeated(2, 1.6, lambda: mix(creak(IRON, 430, 0.7, (200, 510, 380)),
                                        (0.7, creak(WOOD, 120, 0.9, (30, 70, 25)))))
    return wrapped(mix(axle, 0.5 * repeated(16, 0.2, lambda: knock(LATCH, 640))), 3.2)


@sound(-19)
def pressure_plate():
    """`tryckplatta.tryckplattaLjud`"""
    return room(mix(0.5 * scrape(STONE, 180, 0.15), (0.14, knock(IRON, 115, 1800)), (0.16, 0.6 * latch(520))))


@sound(-19, loop=True)
def sliding_door():
    """the source of `doorSlide`"""
    rollers = wrapped(repeated(12, 0.25, lambda: knock(IRON, 200, 1500)), 3)
    return spliced(scrape(STONE, 85, 3.6, 1, 2400)[: samples(3.5)], 3) + 0.3 * rollers


@sound(-22)
def sliding_plate():
    """`plattaflyttas.flyttaPlatta`"""
    return room(mix(0.7 * scrape(STONE, 340, 0.25), (0.24, knock(STONE, 430))))


@sound(-22, loop=True)
def fan():
    """a source on the attic fan"""
    blades = band(noise(5), 150, 1500, 1) * (1 + 0.7 * tone(5, 13))
    loose_guard = repeated(13, 4 / 13, lambda: knock(SHEET, 520, 3000))
    return spliced(blades, 4) + 0.1 * driven(tone(4, 100), 3) + 0.15 * wrapped(loose_guard, 4)


@sound(-22, loop=True)
def steam():
    """a source on the sauna's steam"""
    return spliced(band(noise(6), 1800, 8000, 1) * (1 + 0.25 * wander(6, 3)) + 0.7 * band(grains(6, 160), 900, 6000), 5)


@sound(-21)
def switch():
    """`openDoors.switchOnOff`"""
    return room(mix(knock(STONE, 1100), (0.025, knock(LATCH, 1500)), 0.4 * knock(WOOD, 300)))


def _arc():
    seconds = between(0.25, 0.7)
    buzz = high(np.abs(tone(seconds, 50)) ** 8 * noise(seconds), 900) * (wander(seconds, 28) > -0.2)
    return shaped(low(0.6 * buzz + high(grains(seconds, 160), 1500), 6000), (1, 0.7, 0.5, 0))


@sound(-21, loop=True)
def sparks():
    """a source on `openDoors.microSparks`"""
    return wrapped(room(scattered(4, 6, _arc)), 4)


@sound(-28, loop=True)
def clock():
    """a source on a clock"""
    beats = [(second, mix(knock(LATCH, 1350 - 280 * (second % 2), 5000), 0.6 * knock(WOOD, 340)))
             for second in range(8)]
    return wrapped(mix((0.3, room(mix(*beats)))), 8)


@sound(-27, loop=True)
def dripping():
    """a source on a tap, a pipe or the well"""
    return wrapped(room(scattered(12, 10, lambda: drip(about(1050, 0.3))), 1.3, 0.45), 12)


@sound(-10)
def floor_breaks():
    """`soundEffects.fallFloor`"""
    return room(mix(0.5 * creak(WOOD, 90, 0.2, (40, 130)), (0.12, splinter(88, 0.7)), (0.15, thud(55, 0.5)),
                    (0.75, 0.7 * rattle(WOOD, 150, 0.8, 9)), (0.5, 0.15 * gravel(1.6, (1, 0.4, 0)))), 1.1, 0.35)


@sound(-16)
def tunnel_cover():
    """`moveTunnellock.ObjectLjud`"""
    return room(mix(scrape(SHEET, 115, 0.7), (0.65, bounce(SHEET, 120, 0.1, 3))), 1.3, 0.45)


@sound(-16)
def generator_start():
    """`generatorSound.generatorStart`"""
    return room(mix(0.5 * scrape(CARD, 400, 0.35),
                    (0.2, shaped(motor(2, (5, 9, 6, 17, 26, 25), 72), (1, 0.7, 1, 1, 1, 0)))))


@sound(-19, loop=True)
def generator_running():
    """the source of `generatorSound`"""
    return spliced(motor(4.5, 25, 72)[samples(1) : samples(4.4)], 3)


@sound(-18)
def gramophone():
    """`playSkiva.scarySound`"""
    song = warped(hum(GHOST, notes(LULLABY_OPENING, 0.5)), (0.8, 1, 0.96, 1.02, 0.97, 0.9, 0.55))
    return room(band(driven(song, 2) + 0.6 * unit(grains(length(song), 50)), 350, 3000))
