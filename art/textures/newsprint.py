"""The local paper, as pasted over a wall. art/rooms/interior.py cuts the pages apart."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .paint import SIZE, mix, texture

HEADLINES = ["GIRL STILL\nMISSING", "PEDLAR'S CART\nFOUND EMPTY", "HARD FROST", "SEARCH IS\nCALLED OFF", "ROOM TO LET",
             "TWINS BORN\nAT THE FARM", "LAKE DRAGGED", "HAVE YOU\nSEEN HIM?", "RYE FAILS", "NO TRACE OF\nPOSTMAN",
             "WOLVES?", "LIGHTS SEEN\nIN THE WOOD"]
COLUMNS, ROWS = 4, 3
SCALE = 3
WIDTH, HEIGHT, MARGIN = SCALE * SIZE // COLUMNS, SCALE * SIZE // ROWS, 24


def photograph(pen, random, left, top, side):
    """Somebody's head and shoulders."""
    middle, head = left + side * random.uniform(0.42, 0.58), side * random.uniform(0.15, 0.2)
    pen.rectangle((left, top, left + side, top + side), int(random.uniform(90, 160)))
    pen.pieslice((middle - 0.38 * side, top + 0.66 * side, middle + 0.38 * side, top + 1.34 * side), 180, 360, 235)
    pen.ellipse((middle - 1.15 * head, top + 0.12 * side, middle + 1.15 * head, top + 0.55 * side), 235)
    pen.ellipse((middle - head, top + 0.24 * side, middle + head, top + 0.7 * side), 40)
    for eye in (middle - 0.42 * head, middle + 0.42 * head):
        pen.ellipse((eye - 0.22 * head, top + 0.41 * side, eye + 0.22 * head, top + 0.46 * side), 200)


def front_page(random, headline):
    page = Image.new("L", (WIDTH, HEIGHT))
    pen, font = ImageDraw.Draw(page), ImageFont.truetype("OpenSans-CondBold.ttf", 54)
    pen.line((MARGIN, MARGIN, WIDTH - MARGIN, MARGIN), 220, 5)
    pen.text((WIDTH / 2, MARGIN), headline, 235, font, "ma", spacing=-4, align="center")
    top, column = MARGIN + 24 + 56 * len(headline.split("\n")), (WIDTH - 2 * MARGIN) // 3
    for left in range(MARGIN, WIDTH - MARGIN, column):
        for y in range(top, HEIGHT - MARGIN, 12):
            x, end = left + 4, left + (column - 8) * (1 if random.random() < 0.8 else random.random())
            while x < end:
                word = random.uniform(10, 34)
                pen.line((x, y, min(x + word, end), y), 150, 5)
                x += word + 6
    if random.random() < 0.7:
        span = random.integers(1, 3)
        left = MARGIN + column * random.integers(4 - span)
        photograph(pen, random, left, random.uniform(top, HEIGHT - MARGIN - span * column), span * column - 4)
    return np.asarray(page)


@texture
def front_pages(brush):
    pages = [front_page(brush.random, headline) for headline in HEADLINES]
    ink = Image.fromarray(np.vstack([np.hstack(pages[row * COLUMNS:(row + 1) * COLUMNS]) for row in range(ROWS)]))
    return brush.age(mix("#c9bd9c", "#2e2a25", np.asarray(ink.resize((SIZE, SIZE), Image.LANCZOS)) / 255), 1.6)
