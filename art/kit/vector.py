"""Vectors, quaternions and interpolation."""

import math
from typing import NamedTuple


class Vec(NamedTuple):
    """A point or a direction. Any three numbers will do as the right-hand side of an operation."""

    x: float = 0.0
    y: float = 0.0
    z: float = 0.0

    def __add__(self, other):
        return Vec(self[0] + other[0], self[1] + other[1], self[2] + other[2])

    def __sub__(self, other):
        return Vec(self[0] - other[0], self[1] - other[1], self[2] - other[2])

    def __mul__(self, factor):
        return Vec(self[0] * factor, self[1] * factor, self[2] * factor)

    def __neg__(self):
        return self * -1

    def times(self, other):
        """The product axis by axis."""
        return Vec(self[0] * other[0], self[1] * other[1], self[2] * other[2])

    def dot(self, other):
        return self[0] * other[0] + self[1] * other[1] + self[2] * other[2]

    def cross(self, other):
        x, y, z = self
        return Vec(y * other[2] - z * other[1], z * other[0] - x * other[2], x * other[1] - y * other[0])

    def length(self):
        return math.sqrt(self.dot(self))

    def unit(self):
        """This direction at length one; straight up if it has no length."""
        length = self.length()
        return self * (1 / length) if length > 1e-12 else Vec(0, 1, 0)


class Quat(NamedTuple):
    """A rotation."""

    x: float = 0.0
    y: float = 0.0
    z: float = 0.0
    w: float = 1.0

    @staticmethod
    def about(axis, degrees):
        half = math.radians(degrees) / 2
        return Quat(*(Vec(*axis).unit() * math.sin(half)), math.cos(half))

    @staticmethod
    def euler(x=0, y=0, z=0):
        """Rolls about Z, then pitches about X, then turns about Y."""
        return Quat.about((0, 1, 0), y) * Quat.about((1, 0, 0), x) * Quat.about((0, 0, 1), z)

    @staticmethod
    def between(start, end):
        """The shortest turn from one direction to another."""
        start, end = Vec(*start).unit(), Vec(*end).unit()
        axis = start.cross(end)
        if axis.length() < 1e-9:
            axis = start.cross((0, 0, 1) if abs(start.z) < 0.9 else (1, 0, 0))
        return Quat.about(axis, math.degrees(math.acos(clamp(start.dot(end), -1, 1))))

    def __mul__(self, other):
        a, b = Vec(*self[:3]), Vec(*other[:3])
        return Quat(*(b * self.w + a * other.w + a.cross(b)), self.w * other.w - a.dot(b))

    def apply(self, vector):
        axis = Vec(*self[:3])
        twice = axis.cross(vector) * 2
        return twice * self.w + axis.cross(twice) + vector


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def lerp(a, b, t):
    """Between two numbers or two `Vec`s."""
    return a + (b - a) * t


def smoothstep(low, high, value):
    """0 at `low`, 1 at `high`, easing between them."""
    t = clamp((value - low) / (high - low))
    return t * t * (3 - 2 * t)
