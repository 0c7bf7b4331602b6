"""Colours. Each one also names its paint slot, which tells the game how to tint and light it."""

from typing import NamedTuple

from .vector import clamp, lerp


class Color(NamedTuple):
    r: float
    g: float
    b: float
    slot: str = "base"

    def mix(self, other, amount):
        """Blends towards another colour, staying in this one's slot."""
        return Color(*(lerp(a, b, amount) for a, b in zip(self[:3], other[:3])), self.slot)

    def shade(self, factor):
        """Darker below 1, brighter above."""
        return Color(*(clamp(channel * factor) for channel in self[:3]), self.slot)

    def lighten(self, amount):
        return self.mix((1, 1, 1), amount)


def rgb(code):
    """The colour of "#RRGGBB"."""
    return Color(*(int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)))


def team(brightness=1.0):
    """A grey that the game multiplies by the team's colour."""
    return Color(brightness, brightness, brightness, "team")


def crown(brightness=1.0):
    """A grey that the game multiplies by silver or gold."""
    return Color(brightness, brightness, brightness, "crown")


def glow(color):
    """The same colour, unlit: fire, magic, lava, ice."""
    return color._replace(slot="glow")
