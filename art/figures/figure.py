"""A model that knows where the ground is."""

from kit import *

SIDES = (("l", 1), ("r", -1))  # a figure faces +Z, so its left is +X
HIT_TIME = 0.5
GROUND_TOLERANCE = 0.025


class Figure(Model):
    """Has a "root" on the ground; subclasses add the parts and the seven clips."""

    def __init__(self):
        super().__init__()
        self.add("root")

    def add_pair(self, name, mesh, pivot, parent):
        """Adds `name`_l and its mirror image `name`_r; "{}" in the parent's name stands for the side."""
        for side, sign in SIDES:
            self.add(f"{name}_{side}", mesh.scale(sign, 1, 1), Vec(*pivot).times((sign, 1, 1)), parent.format(side))

    def attach_pair(self, name, mesh):
        self.attach(f"{name}_l", mesh).attach(f"{name}_r", mesh.mirror())

    def attack_clip(self):
        return self.clip("Atk", 1.0).event("Hit", HIT_TIME)

    def heights(self, clip, time, names=None):
        """The height of every point of the named parts (by default all) at a moment of a clip."""
        heights = []
        for name in names or self.nodes:
            corners = self.posed(name, [Vec(), Vec(x=1), Vec(y=1), Vec(z=1)], clip, time)
            base, (a, b, c) = corners[0].y, (corner.y - corners[0].y for corner in corners[1:])
            heights += [base + a * x + b * y + c * z for x, y, z in self.nodes[name].mesh.points()]
        return heights

    def plant(self, clip, supports=None, gap=lambda time: 0):
        """Raises or lowers the figure on every frame, so that the lowest of `supports` is `gap` above the ground."""
        clip.move("root", y=keys(*((t, gap(t) - min(self.heights(clip, t, supports)), linear) for t in clip.times())))

    def topple(self, clip, axis, angles, progress):
        """Tips the figure over by whichever of `angles` leaves it lying lowest at the end of the clip."""

        def resting_height(candidate):
            nonlocal angle
            angle = candidate
            heights = self.heights(clip, clip.duration)
            return round(sum(heights) / len(heights) - min(heights), 6)

        angle = 0
        clip.rotate("root", **{axis: lambda time: angle * progress(time)})
        angle = min(angles, key=resting_height)

    def save(self, name, scale=1.0):
        """Refuses a figure that sinks into the ground on any frame of any clip."""
        for clip in self.clips:
            depth, time, part = min(
                (min(self.heights(clip, time, [part]), default=0), time, part)
                for time in clip.times()
                for part in self.nodes
            )
            if depth < -GROUND_TOLERANCE:
                raise ValueError(f"{name}: {part} is {-depth:.2f} under the ground at {time:.2f} s of {clip.name}")
        super().save(f"soldiers/{name}", scale)


def rotate_pair(clip, name, x=0, y=0, z=0):
    """Rotates `name`_l as given and `name`_r as its mirror image."""
    clip.rotate(f"{name}_l", x, y, z).rotate(f"{name}_r", x, times(y, -1), times(z, -1))


def times(curve, factor):
    """A curve or a number, multiplied."""
    return (lambda time: curve(time) * factor) if callable(curve) else curve * factor


def strike(wind_up, blow, rest=0):
    """The curve of an attack: draws back slowly, snaps to `blow` on the hit, holds it a moment and recovers."""
    return keys(
        (0, rest),
        (0.3, lerp(rest, wind_up, 0.92)),
        (0.4, wind_up),
        (HIT_TIME, blow, ease_in),
        (0.62, lerp(rest, blow, 0.95)),
        (1, rest),
    )


def reach(value, by=0.45):
    """Goes from nothing to `value` and stays there."""
    return keys((0, 0), (by, value))


def hops(height, period):
    return lambda time: height * 4 * (time / period % 1) * (1 - time / period % 1)


def blink(clip, time):
    clip.scale("eyes", 1, keys((time, 1), (time + 0.07, 0.1), (time + 0.17, 1)), 1)


def close_eyes(clip):
    clip.scale("eyes", 1, keys((0.1, 1), (0.3, 0.14)), 1)


def leap_and_spin(clip):
    """The heart of every "Upgrade": crouch, spin in the air, land with a squash. Returns the height of the leap."""
    wide = keys((0, 1), (0.13, 1.14), (0.27, 0.94), (0.45, 1.1), (0.6, 1), (0.68, 1.12), (0.8, 1))
    tall = keys((0, 1), (0.13, 0.78), (0.27, 1.18), (0.45, 1.1), (0.6, 1.04), (0.68, 0.85), (0.8, 1))
    clip.scale("root", wide, tall, wide).rotate("root", y=keys((0.13, 0), (0.63, 360)))
    return keys((0.15, 0), (0.4, 0.34, ease_out), (0.62, 0, ease_in))


def cheer(value):
    """Holds `value` while the figure is in the air in "Upgrade"."""
    return keys((0.1, 0), (0.3, value), (0.58, value), (0.8, 0))
