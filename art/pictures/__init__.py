"""Flat pictures for the screen. A script here registers each with @picture("controls/stick")."""

PICTURES = {}


def picture(name):
    """Registers a function that returns a PIL image. One with alpha is kept as PNG, any other as JPEG."""

    def register(function):
        PICTURES[name] = function
        return function

    return register
