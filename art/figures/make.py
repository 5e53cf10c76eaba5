"""The figures, their skins, and the pictures and the film of Vetla."""

from kit import ART, run_blender


def names():
    return ["vetla", "farmhand", "ossmira", "bat", "manikin", "scare_head", "portraits", "call"]


def make(chosen):
    run_blender(ART / "figures/in_blender.py", *chosen, threads=2)
