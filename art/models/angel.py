"""The angel: golden hair, a halo, white wings and a star-tipped sceptre. She has the human rig but never lands."""

from figures import TIERS, by_tier, gear
from figures.figure import *
from figures.flyer import add_wings, beat, drop
from figures.human import Human, cast, swing
from figures.parts import *
from kit import *

HAIR = rgb("#FFD75A")
HOVER = 0.45


class Angel(Human):
    def animate(self, attack):
        clip = self._hover("Idle", 1.6, 0.8, 84)
        clip.rotate("head", z=wave(4, 1.6))
        blink(clip, 1.2)

        clip = self._hover("Walk", 0.6, 0.6, 24, 30)
        clip.rotate("body", x=20).rotate("head", x=-22)
        rotate_pair(clip, "leg", x=30)

        clip = self._hover("Atk", 1.0, 0.5, 8, 30).event("Hit", HIT_TIME)
        attack(clip)

        clip = self.clip("Die", 0.8).move("root", y=HOVER, z=reach(0.3))
        rotate_pair(clip, "wing", x=keys((0, -50), (0.45, -90)), z=keys((0, 20), (0.3, 45), (0.6, -4)))
        rotate_pair(clip, "arm", x=reach(35), z=reach(25))
        rotate_pair(clip, "hand", x=reach(-48), z=reach(-45))
        drop(self, clip, "x", range(-100, -60, 3))

        clip = self._hover("Dance", 1.2, 0.4, 80)
        clip.move("root", y=hops(0.1, 0.6)).rotate("root", y=wave(30, 1.2), z=wave(8, 1.2)).rotate(
            "head", z=wave(-10, 1.2)
        )
        for side, sign in SIDES:
            swing(clip, side, wave(sign * 35, 1.2, around=-70), 0)

        clip = self._hover("Lose", 2.0, 1.0, 40, 10)
        rotate_pair(clip, "wing", z=-24)
        clip.rotate("body", x=12).rotate("head", x=20, y=wave(16, 2)).rotate("hand_r", x=80).scale("eyes", 1, 0.45, 1)

        clip = self._hover("Upgrade", 0.8, 0.4, 84)
        clip.move("root", y=leap_and_spin(clip))
        for side, _ in SIDES:
            swing(clip, side, cheer(-105), 0)

    def _hover(self, name, duration, period, tilt, stroke=20):
        clip = self.clip(name, duration).move("root", y=HOVER)
        beat(clip, period, tilt, stroke, 4)
        rotate_pair(clip, "leg", x=wave(8, period, around=14))
        return clip


def build(tier):
    angel = Angel(gear.robe(by_tier(tier, WHITE, WHITE, GOLD)))
    angel.give_face(gear.HOOD, GOLD_DARK, frown=-4, nose=0.02)
    angel.give_limbs(boot=None)
    angel.attach_pair("leg", tube([(0.07, 0.12, 0, 0.05), (0.07, -0.01, 0.04, 0.056)], GOLD, 5, caps=True))
    veil = gear.shell(gear.HOOD, [(0, 0.92, HAIR), (0.04, 1.2, HAIR), (0.22, 1.22, TEAM), (0.52, 1.2, TEAM), (1, 1.14)])
    locks = tube([(0.2, 0.02, 0.08, 0.04), (0.24, -0.13, 0.06, 0.07), (0.3, -0.23, 0.05, 0)], HAIR, 4).pair()
    halo = torus(by_tier(tier, 0.15, 0.18, 0.2), 0.024, glow(FLAME), 8, 3)
    if tier == 3:
        halo += spike((0, 0, 0.2), (0, 0.02, 0.31), 0.03, glow(FLAME), 3).around(8)
    angel.wear(veil, polished(locks), gear.fringe(HAIR), halo.rotate(x=24).move(0, 0.36, -0.08))
    angel.give_marks((0, 0.22, 0.02), width=1.0)

    add_wings(
        angel,
        feathered_wing(
            by_tier(tier, 0.62, 0.7, 0.78),
            WHITE,
            by_tier(tier, None, None, FLAME.lighten(0.3)),
            TEAM,
            by_tier(tier, 4, 5, 5),
        ),
        Vec(0.08, 0.42, -0.16),
    )
    star = (
        pillow(star_outline(0.11, 0.055), 0.07, glow(FLAME))
        .gradient(glow(GOLD), glow(CREAM))
        .scale(by_tier(tier, 0.85, 1.1, 1.35))
    )
    angel.hold("r", (cylinder(0.018, 0.46, GOLD, 4, caps=False).move(y=-0.12) + star.move(y=0.38)).rotate(x=18, z=18))
    if tier >= 2:
        angel.give_pauldrons(by_tier(tier, 0, 0.085, 0.11), by_tier(tier, None, STEEL, GOLD))
        angel.wear(gem(0.04).rotate(x=-35).move(0, 0.18, 0.19))
        plate = pillow([(0, -0.07), (0.09, -0.02), (0.085, 0.06), (-0.085, 0.06), (-0.09, -0.02)], 0.08, by_tier(tier, None, STEEL, GOLD))
        angel.attach("body", plate.keep(lambda center, normal: normal.z > 0).move(0, 0.37, 0.112) + gem(0.035).move(0, 0.37, 0.14))
    angel.mark_shot((-0.25, 0.6, 0.5))
    angel.animate(cast)
    return angel


for tier in TIERS:
    build(tier).save(f"angel_{tier}")
