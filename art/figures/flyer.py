"""The hovering rig and its clips. Wings are modelled flat; the clips raise, tilt and beat them."""

from figures.figure import *
from figures.parts import translucent
from kit import *


def add_wings(figure, wing, shoulder):
    """`wing` is the inner half, the outer half and the hinge between them, for the left side, from the origin."""
    inner, outer, hinge = wing
    figure.add_pair("wing", translucent(inner).move(*shoulder), shoulder, "body")
    figure.add_pair("wingtip", translucent(outer).move(*shoulder), hinge + shoulder, "wing_{}")


def beat(clip, period, tilt, reach=32, raised=12):
    """Beats the wings, starting from the top of the stroke; the tips trail and the body bobs against them.

    `tilt` lifts the leading edge: steep shows the wings to someone in front, level to someone above.
    """
    rotate_pair(clip, "wing", x=times(tilt, -1), z=wave(reach, period, 0.25, raised))
    rotate_pair(clip, "wingtip", z=wave(reach * 0.6, period, 0.05, -4))
    clip.move("root", y=wave(0.035, period, -0.35))


def drop(figure, clip, axis, angles):
    """Falls out of the air, bounces once and lies still."""
    height = min(figure.heights(clip, 0))
    close_eyes(clip)
    figure.topple(clip, axis, angles, keys((0.05, 0), (0.5, 1)))
    figure.plant(
        clip,
        gap=keys(
            (0, height), (0.13, height + 0.08, ease_out), (0.5, 0, ease_in), (0.6, 0.06, ease_out), (0.7, 0, ease_in)
        ),
    )


class Flyer(Figure):
    """A winged beast. It needs "body", "head", "jaw", "eyes", "tail", "tailtip", legs and wings."""

    def animate(self, lean=22):
        """Adds every clip; `lean` is how far the body tips forwards in flight."""
        self._idle()
        self._walk(lean)
        self._attack(lean)
        self._die()
        self._dance()
        self._lose()
        self._upgrade()

    def _beat(self, clip, period, tilt, *stroke):
        beat(clip, period, tilt, *stroke)

    @staticmethod
    def _trail(clip, period, sway=12):
        clip.rotate("tail", y=wave(sway, period)).rotate("tailtip", y=wave(sway * 1.6, period, -0.2))
        rotate_pair(clip, "leg", x=wave(7, period, 0.3))

    def _idle(self):
        clip = self.clip("Idle", 1.6)
        self._beat(clip, 0.8, 84, 20, 2)
        clip.rotate("head", x=wave(3, 0.8), y=wave(6, 1.6)).rotate("jaw", x=wave(3, 1.6, around=8))
        self._trail(clip, 1.6)
        blink(clip, 1.2)

    def _walk(self, lean):
        clip = self.clip("Walk", 0.6)
        self._beat(clip, 0.6, lean * 0.7 + 6)
        clip.rotate("body", x=wave(3, 0.6, around=lean)).rotate("head", x=wave(-3, 0.6, around=-lean - 12))
        rotate_pair(clip, "leg", x=20)
        self._trail(clip, 0.6, 8)

    def _attack(self, lean):
        clip = self.attack_clip()
        self._beat(clip, 0.5, strike(-8, lean + 8, lean / 2 + 4))
        clip.move("body", y=strike(0.07, -0.02), z=strike(-0.1, 0.1)).rotate("body", x=strike(-14, lean + 4, lean / 2))
        clip.rotate("head", x=strike(-20, -lean - 4, -lean / 2)).scale("head", strike(1.1, 1, 1))
        clip.rotate("jaw", x=strike(0, 38, 4)).rotate("tail", x=strike(14, 8))
        self._trail(clip, 1.0)

    def _die(self):
        clip = self.clip("Die", 0.8)
        rotate_pair(
            clip,
            "wing",
            x=keys((0, -20), (0.5, -42)),
            z=keys((0, 20), (0.35, 65), (0.62, -14, ease_in), (0.7, -6), (0.8, -14)),
        )
        rotate_pair(clip, "wingtip", z=keys((0, 0), (0.35, 25), (0.7, -10)))
        rotate_pair(clip, "leg", x=reach(55), z=reach(35))
        clip.move("root", z=reach(-0.55, 0.5))
        clip.rotate("head", x=keys((0, 0), (0.15, -35), (0.6, -38)), z=reach(16, 0.7)).rotate(
            "jaw", x=keys((0, 0), (0.15, 35), (0.6, 10))
        )
        clip.rotate("tail", x=reach(-48, 0.6)).rotate("tailtip", x=reach(-20, 0.7), y=reach(25, 0.7))
        drop(self, clip, "x", range(35, 80, 3))

    def _dance(self):
        clip = self.clip("Dance", 1.2)
        self._beat(clip, 0.4, 80, 28)
        clip.move("root", x=wave(0.1, 1.2), y=hops(0.12, 0.6)).rotate("body", y=wave(22, 1.2), z=wave(-14, 1.2))
        clip.rotate("head", x=-14, z=wave(12, 1.2, -0.1)).rotate("jaw", x=wave(10, 0.6, around=22))
        self._trail(clip, 0.6, 20)

    def _lose(self):
        clip = self.clip("Lose", 2.0)
        self._beat(clip, 1.0, 30, 14, -14)
        clip.rotate("body", x=12).rotate("head", x=22, y=wave(16, 2)).rotate("tail", x=-16)
        clip.scale("eyes", 1, 0.45, 1)

    def _upgrade(self):
        clip = self.clip("Upgrade", 0.8)
        self._beat(clip, 0.4, 84, 20, 2)
        clip.move("root", y=leap_and_spin(clip)).rotate("head", x=cheer(-25)).rotate("jaw", x=cheer(32))
