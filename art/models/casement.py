"""The one window that opens. Its origin is in the middle of the sill, and the room is towards +z."""

from kit import model

WIDTH, HEIGHT = 3, 3


@model("hiding/casement")
def casement(m):
    leaf = WIDTH / 2 - 0.01
    for name, inward in [("LeftCasement", 1), ("RightCasement", -1)]:
        with m.part(name, (-inward * WIDTH / 2, 0, -0.1), tag="window"), m.at(scale=(inward, 1, 1)):
            for left in (0, leaf - 0.13):
                m.span("paint_white", (left, 0, -0.05), (left + 0.13, HEIGHT, 0.05))
            for y, half in [(0.08, 0.08), (1.04, 0.03), (1.96, 0.03), (HEIGHT - 0.07, 0.07)]:
                m.span("paint_white", (0.13, y - half, -0.04), (leaf - 0.13, y + half, 0.04), skip="-x +x")
            m.span("glass", (0.13, 0.1, -0.005), (leaf - 0.13, HEIGHT - 0.1, 0.005), skip="-x +x -y +y")
            m.tube("brass", [(leaf - 0.07, 1.2, 0.05), (leaf - 0.07, 1.2, 0.14), (leaf - 0.07, 0.95, 0.15)], 0.022,
                   sides=4)
            m.collider((WIDTH / 2, HEIGHT, 0.1), (WIDTH / 4, HEIGHT / 2, 0))
