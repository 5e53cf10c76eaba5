"""The list of all sounds. A recipe's module and name give its file; its docstring says what it is for."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Sound:
    recipe: Callable
    level: float
    takes: int
    loop: bool

    @property
    def group(self):
        return self.recipe.__module__.rpartition(".")[2]

    @property
    def names(self):
        stem = f"{self.group}/{self.recipe.__name__}"
        return [stem] if self.takes == 1 else [f"{stem}_{take + 1}" for take in range(self.takes)]

    def perform(self, take):
        return self.recipe() if self.takes == 1 else self.recipe(take)


SOUNDS = []


def sound(level, takes=1, loop=False):
    """Enters a recipe. `level` is its loudest moment in dB; with several takes it is told which one to make."""

    def enter(recipe):
        SOUNDS.append(Sound(recipe, level, takes, loop))
        return recipe

    return enter
