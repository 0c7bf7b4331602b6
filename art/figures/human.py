"""The two-legged rig and its clips. The right hand holds the weapon, which points up in the rest pose."""

import math
from dataclasses import dataclass

from figures import face, gear
from figures.figure import *
from figures.parts import TEAM, polished
from kit import *

LEGS = ("leg_l", "leg_r")
BLUSH = rgb("#FFA98C")


@dataclass(frozen=True)
class Build:
    """Where the joints of the left side are, and how the figure carries itself."""

    hip: Vec = Vec(0.08, 0.19, 0)
    shoulder: Vec = Vec(0.14, 0.4, 0)
    hand: Vec = Vec(0.285, 0.3, 0.08)
    head: Vec = Vec(0, 0.645, 0.01)
    head_size: float = 1.0
    stride: float = 42
    arm_swing: float = 26


class Human(Figure):
    def __init__(self, torso, build=Build()):
        super().__init__()
        self.build = build
        self.stance = {}  # node: angles that it keeps whenever it is not attacking
        self.fragile = []  # parts that break off when it falls on its back
        self.add("body", polished(torso, 0.35), (0, build.hip.y, 0), "root")
        self.add("head", None, build.head - (0, 0.17 * build.head_size, 0), "body")
        self.add_pair("leg", Mesh(), build.hip, "root")
        self.add_pair("arm", Mesh(), build.shoulder, "body")
        self.add_pair("hand", Mesh(), build.hand, "arm_{}")

    # Dressing

    def on_head(self, mesh):
        """From the space of headgear to the model's. The chin is up, so that the face shows from above."""
        return mesh.rotate(x=-7).scale(self.build.head_size).move(*self.build.head)

    def wear(self, *meshes):
        self.attach("head", *map(self.on_head, meshes))

    def give_face(self, edge, hair, mouth=face.smile, skin=SKIN, frown=18, nose=0.03):
        """A head, left open where headgear with that `edge` covers it."""

        def covered(point):
            longitude = abs(math.degrees(math.atan2(point.x, point.z)))
            return longitude > 80 and math.degrees(math.asin(point.unit().y)) > keys(*edge)(longitude) + 10

        skull = lathe([(0, -0.2), (0.15, -0.165), (0.218, -0.07), (0.218, 0.04), (0.16, 0.145)], skin, 8, 180).scale(
            1.1, 1, 1.01
        )
        skull = skull.tint(lambda p, n, c: c.mix(BLUSH, 0.7) if 0.15 < abs(p.x) < 0.2 and -0.1 < p.y < 0 else c)
        bare = skull.keep(lambda center, normal: not covered(center)).warp(lambda p: p * 0.82 if covered(p) else p)
        self.wear(
            polished(bare, 0.55),
            face.brows(skull, 0.088, 0.047, 0.052, hair, frown),
            face.stick(polished(cone(nose, nose, BLUSH, 5).smooth().rotate(x=90), 0.5), skull, 0, -0.058, -0.002),
        )
        if mouth:
            self.wear(mouth(skull, -0.112, 0.044))
        self.give_eyes(face.eyes(skull, 0.088, -0.016, 0.05, slant=frown / 70))

    def give_eyes(self, mesh):
        mesh = self.on_head(mesh)
        low, high = mesh.bounds()
        self.add("eyes", mesh, (low + high) * 0.5, "head")

    def give_limbs(self, sleeve=TEAM, glove=SKIN, boot=LEATHER_DARK):
        shoulder, hand = self.build.shoulder, self.build.hand
        path = [(-0.2, 0.05), (0.66, 0.046, glove), (0.98, 0.074), (1.3, 0)]
        self.attach_pair("arm", tube([(*lerp(shoulder, hand, along), *rest) for along, *rest in path], sleeve, 5))
        if boot:
            self.attach_pair("leg", shoe(boot).move(self.build.hip.x))

    def give_pauldrons(self, size, rim, sides=4):
        self.attach_pair("arm", gear.pauldron(size, rim, sides=sides).move(*self.build.shoulder))

    def give_cape(self, mesh, neck=(0, 0.46, -0.11)):
        self.add("cape", mesh.move(*neck), neck, "body")

    def give_marks(self, place=(0, 0.235, -0.01), tilt=(0, 0, -8), width=1.12):
        """The hat and the crown, sitting at `place` on the headgear."""
        for name, mesh in (("hat", gear.hat()), ("crown", gear.coronet())):
            self.add(
                name, self.on_head(mesh.scale(width, 0.95, width).rotate(*tilt).move(*place)), self.build.head, "head"
            )

    def hold(self, side, mesh):
        self.attach(f"hand_{side}", mesh.move(*self.nodes[f"hand_{side}"].pivot))

    def mark_shot(self, place):
        self.add("shoot", None, place, "root")

    # Clips

    def animate(self, attack):
        """Adds every clip; `attack(clip)` poses the blow."""
        self._idle()
        self._walk()
        clip = self.attack_clip()
        attack(clip)
        self._flutter(clip, strike(0, 22))
        self.plant(clip, LEGS)
        self._die()
        self._dance()
        self._lose()
        self._upgrade()

    def _start(self, name, duration):
        clip = self.clip(name, duration)
        for node, angles in self.stance.items():
            clip.rotate(node, *angles)
        return clip

    def _flutter(self, clip, lift):
        if "cape" in self.nodes:
            clip.rotate("cape", x=lift)

    def _idle(self):
        clip = self._start("Idle", 2.0)
        clip.move("body", y=wave(0.008, 1)).rotate("body", y=wave(4, 2))
        clip.rotate("head", x=wave(2, 1, -0.15, -4), z=wave(2.5, 2))
        rotate_pair(clip, "arm", x=wave(4, 1, -0.2))
        self._flutter(clip, wave(4, 1, around=3))
        blink(clip, 1.5)

    def _walk(self):
        clip = self._start("Walk", 0.6)
        for side, sign in SIDES:
            clip.rotate(f"leg_{side}", x=wave(sign * self.build.stride, 0.6))
            clip.move(f"leg_{side}", y=lambda time, swing=wave(-sign * 0.04, 0.6, 0.25): max(0, swing(time)))
            swing(
                clip,
                side,
                wave(-sign * self.build.arm_swing, 0.6, around=-self.build.arm_swing / 2),
                wave(-sign * 6, 0.6, -0.1, around=-16 if side == "r" else -8),
            )
        clip.rotate("body", x=6, y=wave(8, 0.6), z=wave(3, 0.6, 0.25))
        clip.rotate("head", x=wave(2.5, 0.3, around=-10), y=wave(-6, 0.6))
        self._flutter(clip, wave(7, 0.3, around=10))
        self.plant(clip, LEGS, lambda time: 0.035 * math.sin(math.tau * time / 0.6) ** 2)

    def _die(self):
        clip = self._start("Die", 0.8)
        clip.move("root", z=reach(0.12)).rotate("head", x=keys((0, 0), (0.15, -20), (0.5, 12)), y=reach(24, 0.7))
        rotate_pair(clip, "arm", x=keys((0, 0), (0.25, -70), (0.6, 38)), z=reach(22))
        rotate_pair(clip, "hand", x=keys((0, 0), (0.25, 50), (0.6, -52)), z=reach(-50))
        rotate_pair(clip, "leg", x=keys((0, 0), (0.4, -55), (0.55, -5), (0.65, -25), (0.8, 0)), z=reach(18))
        self._flutter(clip, reach(-22))
        for part in self.fragile:
            clip.scale(part, keys((0.3, 1), (0.45, 0.01)))
        close_eyes(clip)
        self.topple(clip, "x", range(-100, -60, 3), keys((0, 0), (0.45, 1, linear)))
        self.plant(
            clip,
            gap=keys((0, 0), (0.2, 0.14, ease_out), (0.45, 0, ease_in), (0.55, 0.04, ease_out), (0.66, 0, ease_in)),
        )

    def _dance(self):
        clip = self._start("Dance", 1.0)
        clip.rotate("root", y=wave(20, 1), z=wave(6, 1)).rotate("head", x=-8, z=wave(-9, 1, -0.1))
        for side, sign in SIDES:
            swing(clip, side, wave(sign * 38, 1, around=-68), wave(10, 0.5, around=8))
            clip.rotate(f"hand_{side}", z=-sign * 12)
        rotate_pair(clip, "leg", z=hops(20, 0.5))
        self._flutter(clip, wave(14, 0.5, -0.4, around=18))
        self.plant(clip, LEGS, hops(0.13, 0.5))

    def _lose(self):
        clip = self._start("Lose", 2.0)
        clip.rotate("body", x=wave(2, 1, around=13)).rotate("head", x=17, y=wave(16, 2))
        rotate_pair(clip, "arm", x=wave(3, 1, around=-8), z=-10)
        clip.rotate("hand_r", x=62)
        rotate_pair(clip, "leg", y=-18)
        clip.scale("eyes", 1, 0.45, 1)

    def _upgrade(self):
        clip = self._start("Upgrade", 0.8)
        for side, _ in SIDES:
            swing(clip, side, cheer(-105), 0)
        rotate_pair(clip, "leg", z=cheer(22))
        self._flutter(clip, cheer(45))
        self.plant(clip, LEGS, leap_and_spin(clip))


def shoe(color):
    """A stubby leg in a big-toed boot."""

    def ring(y, half, heel, toe):
        return [
            Vec(half * 0.7, y, toe),
            Vec(half, y, (toe + heel) / 2),
            Vec(0, y, heel),
            Vec(-half, y, (toe + heel) / 2),
            Vec(-half * 0.7, y, toe),
        ]

    rings = [
        ring(0, 0.072, -0.07, 0.125),
        ring(0.075, 0.064, -0.068, 0.085),
        ring(0.21, 0.056, -0.06, 0.04),
    ]
    return loft(rings, color, caps=False, crease=80) + polygon(rings[0][::-1], color.shade(0.6))


def swing(clip, side, arm, weapon):
    """Pitches an arm (negative raises it) and, whatever the arm does, its weapon (positive tips it forwards)."""
    clip.rotate(f"arm_{side}", x=arm).rotate(f"hand_{side}", x=times(arm, -1)).rotate(f"hand_{side}", x=weapon)


def lunge(clip, distance=0.1, twist=26, lean=16):
    """The body's part in a blow from the right."""
    clip.move("root", z=strike(-0.04, distance))
    clip.rotate("body", x=strike(-12, lean), y=strike(-twist, twist))
    clip.rotate("head", x=strike(4, -lean), y=strike(twist * 0.7, -twist * 0.7))
    clip.rotate("leg_l", x=strike(-14, -22)).rotate("leg_r", x=strike(6, 28))


def chop(clip):
    """An overhead blow."""
    lunge(clip)
    swing(clip, "r", strike(-135, -45), strike(-58, 82))
    swing(clip, "l", strike(-35, 15), 0)


def throw(clip, wind_up, release):
    """An overarm throw: the weapon, pitched by the two angles, leaves the hand on the hit and a new one appears."""
    lunge(clip, 0.07, 20)
    swing(clip, "r", strike(-165, -75), strike(wind_up, release))
    clip.move("arm_r", y=strike(0.07, 0.04)).rotate("hand_r", z=strike(-24, 0))
    swing(clip, "l", strike(-65, 25), 0)
    clip.scale("hand_r", keys((HIT_TIME, 1), (HIT_TIME + 0.03, 0.01), (0.8, 0.01), (0.97, 1, overshoot)))


def cast(clip):
    """Lifts a staff, then thrusts it at the foe."""
    lunge(clip, 0.05, 18, 10)
    swing(clip, "r", strike(-110, -60), strike(-18, 42))
    swing(clip, "l", strike(-80, 20), 0)
