"""What our own advert network shows: old notices for goods that nobody has sold, and a game that nobody has made."""

from typing import Callable, NamedTuple

from PIL import Image, ImageDraw, ImageFont

from . import picture
from .papers import aged
from .pen import Pen, arc

PAPER, INK = (226, 212, 180), (40, 30, 26)


def serif(size, cut="Regular"):
    return ImageFont.truetype(f"EBGaramond12-{cut}.otf", size)


def cup(pen):
    pen.shape(arc((-0.06, 0.05), 0.46, 180, 360))
    pen.line(arc((0.4, -0.12), 0.15, 100, -130), 0.06)
    pen.line([(-0.55, -0.47), (0.45, -0.47)], 0.07)
    for x in (-0.28, -0.06, 0.16):
        pen.line(arc((x, 0.27), 0.1, 270, 90) + arc((x, 0.47), 0.1, -90, 70), 0.04)


def slipper(pen):
    pen.line([(-0.6, -0.3), (0.6, -0.3)], 0.1)
    pen.shape([(-0.2, -0.22), (-0.05, 0.2), *[(0.05 + 0.58 * x, -0.22 + 0.42 * y) for x, y in arc((0, 0), 1, 90, 0)]])
    pen.shape([(-0.62, -0.22), (-0.62, -0.02), (-0.3, -0.22)])
    pen.dot((0.12, 0.3), 0.12)


def oil_can(pen):
    pen.shape([(-0.5, -0.5), (0.2, -0.5), (0.1, -0.1), (-0.08, 0.08), (-0.22, 0.08), (-0.4, -0.1)])
    pen.line([(-0.15, 0.05), (0.05, 0.42), (0.45, 0.5)], 0.06)
    pen.line(arc((-0.44, -0.2), 0.18, 70, 270), 0.05)
    pen.shape([(0.48, 0.36), *arc((0.48, 0.12), 0.09, 160, 380)])


class Goods(NamedTuple):
    maker: str
    name: str
    slogan: str
    small_print: str
    colour: tuple
    emblem: Callable


GOODS = {
    "coffee": Goods("MYRVAKT'S", "Midnight Coffee", "For those who had better stay awake.",
                    "Roasted black. In tins of one, two and five nights.", (128, 30, 22), cup),
    "slippers": Goods("TYSTFOT", "Felt Slippers", "Not a board will tell on you.",
                      "Thick wool, sewn by hand. Sold to guests only.", (38, 66, 84), slipper),
    "oil": Goods("GNISSLER & DAUGHTER", "Hinge Oil", "One drop, and the door keeps your secret.",
                 "Also for wardrobes, well cranks and coffin lids.", (52, 78, 48), oil_can),
}


def medallion(goods, size):
    pen = Pen(size)
    pen.dot((0, 0), 0.98, (*goods.colour, 255))
    pen.line(arc((0, 0), 0.9, 0, 360, 96), 0.018)
    goods.emblem(pen)
    return pen.finish()


def poster(goods):
    sheet = Image.new("RGB", (1024, 576), PAPER)
    pen = ImageDraw.Draw(sheet)
    pen.rectangle([26, 26, 997, 549], outline=goods.colour, width=7)
    pen.rectangle([40, 40, 983, 535], outline=INK, width=1)
    sheet.paste(emblem := medallion(goods, 320), (76, 128), emblem)
    pen.text((684, 150), goods.maker, INK, serif(40), "mm")
    pen.text((684, 236), goods.name, goods.colour, serif(76), "mm", stroke_width=1)
    pen.line([(540, 312), (828, 312)], INK, 2)
    pen.text((684, 362), goods.slogan, INK, serif(34, "Italic"), "mm")
    pen.text((684, 440), goods.small_print, INK, serif(25), "mm")
    return aged(sheet, len(goods.name))


def banner(goods):
    strip = Image.new("RGB", (880, 72), (24, 19, 17))
    pen = ImageDraw.Draw(strip)
    strip.paste(emblem := medallion(goods, 60), (12, 6), emblem)
    pen.text((88, 36), goods.name, PAPER, serif(38), "lm")
    pen.text((812, 38), goods.slogan, (186, 172, 146), serif(33, "Italic"), "rm")
    pen.text((850, 37), "AD", (130, 120, 104), ImageFont.truetype("OpenSans-Bold.ttf", 20), "mm")
    return strip


for kind, goods in GOODS.items():
    picture(f"adverts/{kind}_poster")(lambda goods=goods: poster(goods))
    picture(f"adverts/{kind}_banner")(lambda goods=goods: banner(goods))


@picture("adverts/promotion")
def promotion():
    night, rock, light = (22, 34, 48, 255), (6, 9, 13, 255), (240, 214, 140, 255)
    pen = Pen(640)
    pen.shape([(-1, -1), (1, -1), (1, 1), (-1, 1)], night)
    pen.shape([(-0.5, 0.42), (1, 0.8), (1, 0.2)], (74, 80, 76, 255))
    pen.shape([(-1, -0.3), (1, -0.3), (1, -1), (-1, -1)], (12, 20, 30, 255))
    pen.shape([(-1, -0.36), (-0.85, -0.2), (-0.5, -0.14), (-0.2, -0.22), (0.05, -0.36)], rock)
    pen.shape([(-0.63, -0.2), (-0.57, 0.35), (-0.43, 0.35), (-0.37, -0.2)], rock)
    pen.shape([(-0.56, 0.36), (-0.56, 0.48), (-0.44, 0.48), (-0.44, 0.36)], light)
    pen.shape([(-0.6, 0.48), (-0.5, 0.6), (-0.4, 0.48)], rock)
    sheet = pen.finish().convert("RGB").crop((0, 80, 640, 600))
    words = ImageDraw.Draw(sheet)
    words.text((320, 410), "The Last Keeper of Ulvgrund", PAPER, serif(48), "mm")
    words.text((320, 466), "Somebody lit the lamp. It was not you.", (186, 172, 146), serif(28, "Italic"), "mm")
    return aged(sheet, 5)
