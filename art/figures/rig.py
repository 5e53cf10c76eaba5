"""Skeletons, poses and clips.

A pose is a dict of controls, each three numbers, all of which may be left out:
  a bone's name      degrees of (pitch forward, turn left, roll right) against its parent
  shift              how far the root bone is moved
  gaze               the head's angles against the figure, whatever the spine does
  handL, footR...    how far a wrist or an ankle is from where it rests; the limb bends to reach it
  elbowL, kneeR...   added to the direction in which that joint points
  soleL, soleR       a foot's angles against the floor
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial.transform import Rotation

from .shapes import mirrored, ramp, unit

SIDES = {"L": -1, "R": 1}
NOTHING = (0, 0, 0)


def rotation(angles):
    pitch, turn, roll = angles
    return Rotation.from_euler("ZXY", (turn, -pitch, roll), degrees=True).as_matrix()


def basis(along, hinge):
    along = unit(along)
    hinge = unit(hinge - along * (hinge @ along))
    return np.stack([along, hinge, np.cross(along, hinge)], 1)


class Skeleton:
    """Bones as {name: (parent, joint)}, parents first. At rest no bone is turned."""

    def __init__(self, bones):
        self.names = list(bones)
        self.parent = {name: parent for name, (parent, _) in bones.items()}
        self.rest = {name: np.array(joint, float) for name, (_, joint) in bones.items()}

    def offset(self, name):
        return self.rest[name] - self.rest.get(self.parent[name], 0)

    def solve(self, pose):
        """The rotation and the place of every bone, in the figure's space."""
        turns, places, aimed = {None: np.eye(3)}, {None: np.array(pose.get("shift", NOTHING), float)}, {}
        if "gaze" in pose:
            aimed["Head"] = rotation(pose["gaze"])
        for name in self.names:
            parent = self.parent[name]
            places[name] = places[parent] + turns[parent] @ self.offset(name)
            aimed.update(self.aim_limb(name, places[name], pose))
            turns[name] = aimed.get(name, turns[parent] @ rotation(pose.get(name, NOTHING)))
        return turns, places

    def aim_limb(self, name, start, pose):
        limb, side = name[:-1], name[-1]
        if limb == "UpperArm":
            return self.reach([name, "Forearm" + side, "Hand" + side], start, pose.get("hand" + side, NOTHING),
                              np.array((0.35 * SIDES[side], -1, -0.25)), pose.get("elbow" + side, NOTHING))
        if limb == "Thigh":
            leg = self.reach([name, "Shin" + side, "Foot" + side], start, pose.get("foot" + side, NOTHING),
                             np.array((0.08 * SIDES[side], 1, 0)), pose.get("knee" + side, NOTHING))
            return {**leg, "Foot" + side: rotation(pose.get("sole" + side, NOTHING))}
        return {}

    def reach(self, bones, start, move, pole, swivel):
        """Turns two bones so that the third is `move` from its rest, the joint between them towards `pole`."""
        upper, lower = self.offset(bones[1]), self.offset(bones[2])
        a, b = np.linalg.norm(upper), np.linalg.norm(lower)
        span = self.rest[bones[2]] + move - start
        length, along = min(np.linalg.norm(span), (a + b) * 0.999), unit(span)
        hinge, rest_hinge = unit(np.cross(along, pole + swivel)), np.cross(upper + lower, pole)
        near = (a * a - b * b + length * length) / (2 * length)
        joint = along * near + np.cross(hinge, along) * np.sqrt(max(a * a - near * near, 0))
        return {bones[0]: basis(joint, hinge) @ basis(upper, rest_hinge).T,
                bones[1]: basis(along * length - joint, hinge) @ basis(lower, rest_hinge).T}

    def deform(self, mesh, pose):
        turns, places = self.solve(pose)
        return sum(((mesh.points - self.rest[name]) @ turns[name].T + places[name]) * mesh.weights[:, [index]]
                   for index, name in enumerate(self.names))


def human(spine, arm, leg, jaw=None):
    """A skeleton from the joints of hips to head, of the right shoulder to knuckles, and of the right hip to ankle."""
    bones = {}

    def chain(parent, names, joints):
        for name, joint in zip(names, joints):
            bones[name], parent = (parent, joint), name

    chain(None, ("Hips", "Spine", "Chest", "Neck", "Head"), spine)
    if jaw is not None:
        chain("Head", ["Jaw"], [jaw])
    for side, sign in SIDES.items():
        chain("Chest", [bone + side for bone in ("UpperArm", "Forearm", "Hand", "Fingers")], mirrored(arm, sign))
        chain("Hips", [bone + side for bone in ("Thigh", "Shin", "Foot")], mirrored(leg, sign))
    return Skeleton(bones)


@dataclass
class Clip:
    length: float
    pose: Callable  # seconds -> pose
    bones: list  # those it keys; the others are left to another clip
    rate: int = 30


def added(*poses):
    total = {}
    for pose in poses:
        for control, value in pose.items():
            total[control] = total.get(control, 0) + np.array(value, float)
    return total


def keyed(keys, base=None):
    """Eases through {seconds: pose}, on top of `base`. A control keeps its value until a key changes it."""
    times = sorted(keys)
    curves = {}
    for control in {control: None for pose in keys.values() for control in pose}:
        values = [NOTHING]
        for time in times:
            values.append(keys[time].get(control, values[-1]))
        curves[control] = PchipInterpolator([-1, *times, times[-1] + 1], [values[1], *values[1:], values[-1]])
    return lambda time: added(base or {}, {control: curve(time) for control, curve in curves.items()})


def wave(time, period, phase=0.0):
    return np.sin(2 * np.pi * (time / period + phase))


def stride(time, period, speed, lift, stance=0.55, toe=0.24):
    """Feet for a walk at `speed`. The left lands a quarter of the way through and the right at three quarters."""
    pose = {}
    travel = speed * period * stance
    for side, landing in (("L", 0.25), ("R", 0.75)):
        phase = (time / period - landing) % 1
        swing = max(phase - stance, 0) / (1 - stance)
        ahead = travel / 2 - speed * period * (phase - ramp(swing, 0, 1))
        # The heel peels off the floor about the toes, which stay where they were put down.
        peel = np.radians(34) * ramp(phase, stance * 0.6, stance) * ramp(swing, 0.85, 0.15)
        ahead += toe * (1 - np.cos(peel)) + 0.14 * np.sin(peel)
        height = toe * np.sin(peel) - 0.14 * (1 - np.cos(peel)) + lift[side] * np.sin(np.pi * swing)
        pose["foot" + side], pose["sole" + side] = (0, ahead, height), (np.degrees(peel), 0, 0)
    return pose
