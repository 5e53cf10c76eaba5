"""A floorboard that has sprung its nails, so that a careful player can tell where the floor creaks."""

from kit import model


@model("traps/loose_board")
def loose_board(m):
    for x, length, lift, tint in [(-0.19, 2.3, 0.09, 1), (0.19, 1.9, 0.05, 0.88)]:
        m.box("black", (0.37, 0.01, length + 0.02), (x, 0.006, 0), skip="-y")
        m.beam("old_wood", (x, 0.005, -length / 2), (x, lift, length / 2), (0.34, 0.04), tint=tint)
        for side in (-0.09, 0.09):
            m.lathe("rust", [(0.01, 0), (0.01, 0.07), (0.03, 0.07), (0, 0.08)], (x + side, lift, length / 2 - 0.12),
                    sides=4)
