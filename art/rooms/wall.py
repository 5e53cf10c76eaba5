"""One face of a wall, indoors or out, and the grid that cuts gaps in flat things."""

from contextlib import contextmanager
from dataclasses import dataclass
from itertools import pairwise
from typing import Callable

from .plan import SIDES, SKIN


def cuts(span, marks):
    """The stretches into which marks divide a span."""
    low, high = span
    return list(pairwise(sorted({round(mark, 4) for mark in (low, high, *marks) if low <= mark <= high})))


def within(span, stretch):
    return span[0] < sum(stretch) / 2 < span[1]


def cells(first, second, gaps):
    """A rectangle less its gaps, as cells that meet corner to corner. A gap is a pair of spans."""
    return [(a, b) for a in cuts(first, [mark for gap in gaps for mark in gap[0]])
            for b in cuts(second, [mark for gap in gaps for mark in gap[1]])
            if not any(within(gap[0], a) and within(gap[1], b) for gap in gaps)]


def blocks(first, second, gaps):
    """The same area in fewer, larger pieces."""
    return [(a, b) for a in cuts(first, [mark for gap in gaps for mark in gap[0]])
            for _, b in cells(a, second, [gap for gap in gaps if within(gap[0], a)])]


def level(x, z, y):
    """A rectangle that is seen from above."""
    return [(x[0], y, z[0]), (x[0], y, z[1]), (x[1], y, z[1]), (x[1], y, z[0])]


def moulding(m, material, profile, stretch, **options):
    """(out, up) points, listed from the bottom, drawn along a wall."""
    start, end = stretch
    m.add(material, [[(start, y0, z0), (end, y0, z0), (end, y1, z1), (start, y1, z1)]
                     for (z0, y0), (z1, y1) in pairwise(profile)], grain="x", **options)


@dataclass
class Wall:
    """In its frame x runs along the wall, y up from its foot, and z out from its face."""

    side: str  # of the space that it faces
    line: float
    span: tuple
    foot: float
    top: Callable  # its height at a place along it, in the world
    gaps: list

    @property
    def sign(self):
        return 1 if self.side in ("south", "east") else -1

    @contextmanager
    def frame(self, m):
        axis, end, turn = SIDES[self.side]
        face = self.line + (-SKIN if end else SKIN)
        with m.at((0, self.foot, face) if axis == "x" else (face, self.foot, 0), turn):
            yield

    def local(self, span):
        return tuple(sorted(self.sign * mark for mark in span))

    def outline(self, gap):
        return self.local(gap.span), tuple(y - self.foot for y in gap.heights)

    @contextmanager
    def at_gap(self, m, gap):
        """A frame at the middle of a gap's sill; gives its width and height."""
        (left, right), (bottom, top) = self.outline(gap)
        with m.at(((left + right) / 2, bottom, 0)):
            yield right - left, top - bottom

    def face(self, m, bands):
        """Covers the wall. `bands` are (material, tint, from what height), listed upwards."""
        gaps = [self.outline(gap) for gap in self.gaps]
        marks = [mark for _, heights in gaps for mark in heights] + [start for *_, start in bands]
        span = self.local(self.span)
        ridge = [sum(span) / 2] * (self.top(sum(self.span) / 2) != self.top(self.span[0]))
        for left, right in cuts(span, [mark for stretch, _ in gaps for mark in stretch] + ridge):
            tops = self.top(self.sign * left), self.top(self.sign * right)
            rows = cuts((0, min(tops)), marks)
            for low, high in rows:
                if not any(within(along, (left, right)) and within(up, (low, high)) for along, up in gaps):
                    material, tint, _ = [band for band in bands if band[2] <= low][-1]
                    upper = tops if high == rows[-1][1] else (high, high)
                    m.add(material, [[(left, low, 0), (right, low, 0), (right, upper[1], 0), (left, upper[0], 0)]],
                          tint=tint)

    def solid(self, m, height):
        start, end = self.local(self.span)
        gaps = [self.outline(gap) for gap in self.gaps if gap.kind != "window"]
        for (left, right), (low, high) in blocks((start - SKIN, end + SKIN), (0, height), gaps):
            m.collider((right - left, high - low, 2 * SKIN), ((left + right) / 2, (low + high) / 2, -SKIN))

    def run(self, m, material, profile, **options):
        """A moulding from end to end, broken where it meets a gap."""
        low, high = profile[0][1], profile[-1][1]
        gaps = [along for along, up in map(self.outline, self.gaps) if up[0] < high and low < up[1]]
        for stretch in cuts(self.local(self.span), [mark for gap in gaps for mark in gap]):
            if not any(within(gap, stretch) for gap in gaps):
                moulding(m, material, profile, stretch, **options)
