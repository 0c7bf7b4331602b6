"""Clips. A curve is any function of the time in seconds; `keys` and `wave` make the usual ones."""

import math
from collections import defaultdict

from .vector import Quat, Vec, lerp

FRAME_RATE = 30


def linear(t):
    return t


def smooth(t):
    return t * t * (3 - 2 * t)


def ease_in(t):
    return t * t


def ease_out(t):
    return 1 - (1 - t) ** 2


def overshoot(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def keys(*frames):
    """A curve through (time, value) or (time, value, easing) keys; the easing leads up to its key."""

    def curve(time):
        if time <= frames[0][0]:
            return frames[0][1]
        for (start, before, *_), (end, after, *easing) in zip(frames, frames[1:]):
            if time <= end:
                return lerp(before, after, (easing[0] if easing else smooth)((time - start) / (end - start)))
        return frames[-1][1]

    return curve


def wave(amplitude, period, phase=0.0, around=0.0):
    """A sine curve; `phase` is in periods."""
    return lambda time: around + amplitude * math.sin(math.tau * (time / period + phase))


def _triple(x, y, z):
    return lambda time: Vec(*(value(time) if callable(value) else value for value in (x, y, z)))


class Clip:
    """Motion relative to the rest pose. Each axis takes a curve or a number, and repeated calls add up."""

    def __init__(self, name, duration):
        self.name = name
        self.duration = duration
        self.events = []
        self._layers = defaultdict(list)

    def move(self, node, x=0, y=0, z=0):
        self._layers[node, "translation"].append(_triple(x, y, z))
        return self

    def rotate(self, node, x=0, y=0, z=0):
        self._layers[node, "rotation"].append(_triple(x, y, z))
        return self

    def scale(self, node, x=1, y=None, z=None):
        """Scales by one curve or by three."""
        self._layers[node, "scale"].append(_triple(x, x, x) if y is None else _triple(x, y, z))
        return self

    def event(self, name, time):
        self.events.append({"name": name, "time": time})
        return self

    def channels(self):
        """The (node, path) pairs that this clip animates."""
        return list(self._layers)

    def times(self):
        """The moments at which the curves are baked into linear keys."""
        count = max(1, round(self.duration * FRAME_RATE))
        return [self.duration * frame / count for frame in range(count + 1)]

    def sample(self, node, path, time):
        """The offset (a `Vec`), the rotation (a `Quat`) or the scale (a `Vec`) of a node."""
        values = [layer(time) for layer in self._layers.get((node, path), ())]
        if path == "scale":
            return Vec(*(math.prod(value[axis] for value in values) for axis in range(3)))
        total = sum(values, Vec())
        return Quat.euler(*total) if path == "rotation" else total
