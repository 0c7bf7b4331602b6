"""The lancer: a crested helmet, a long spear to throw and more on his back."""

import math

from figures import TIERS, by_tier, gear
from figures.human import Human, throw
from figures.parts import *
from kit import *

BRONZE = rgb("#D9A03C")


def brush(height, colors):
    """The horsehair crest, from the nape to the brow, in four stripes."""

    def section(degrees, size):
        out = Vec(0, math.sin(math.radians(degrees)), math.cos(math.radians(degrees)))
        return [
            out * 0.23 + (0.022, 0, 0),
            out * (0.25 + size) + (0.05, 0, 0),
            out * (0.25 + size) - (0.05, 0, 0),
            out * 0.23 - (0.022, 0, 0),
        ]

    rings = [
        section(degrees, height * size) for degrees, size in ((190, 0.6), (150, 0.9), (115, 1), (82, 1), (52, 0.85))
    ]
    return (
        loft(rings, colors, crease=55)
        .keep(lambda c, n: c.unit().dot(n) > -0.8)
        .tint(lambda p, n, c: c.shade(0.7) if p.length() < 0.24 else c)
    )


def build(tier):
    trim = by_tier(tier, LEATHER, BRONZE, GOLD)
    man = Human(gear.tunic(plate=by_tier(tier, None, BRONZE, GOLD)))
    man.give_face(gear.HELMET, INK)
    man.give_limbs(sleeve=by_tier(tier, SKIN, TEAM, TEAM), boot=by_tier(tier, LEATHER, LEATHER_DARK, GOLD_DARK))
    man.wear(
        gear.helmet(gear.HELMET, trim),
        brush(by_tier(tier, 0.11, 0.17, 0.23), by_tier(tier, IRON, [IRON, GOLD] * 2, [GOLD, IRON] * 2)),
    )
    man.give_marks((0, 0.185, 0), tilt=(0, 0, 0), width=1.6)

    spear = gear.spear(
        by_tier(tier, 1.0, 1.08, 1.12), WOOD, by_tier(tier, STEEL, STEEL, GOLD), by_tier(tier, 1.15, 1.3, 1.5)
    )
    if tier >= 2:
        spear += polished(sheet([(0, 0.54), (0, 0.4), (-0.2, 0.39), (-0.13, 0.46), (-0.22, 0.54)], TEAM).two_sided())
    if tier == 3:
        spear += pillow([(0.02, 0.53), (0.13, 0.56), (0.13, 0.73), (0.08, 0.6)], 0.04, GOLD, center=(0.1, 0.58)).pair()
    man.hold("r", spear.rotate(z=15))
    spare = gear.spear(0.62, WOOD_DARK, STEEL, 0.7)
    man.attach("body", fan(spare, by_tier(tier, [-48], [-58, -40], [-48])).rotate(x=-14).move(0, 0.32, -0.16))
    if tier >= 2:
        man.give_pauldrons(by_tier(tier, 0, 0.09, 0.115), trim)
    if tier == 3:
        man.give_cape(gear.cape(0.36, 0.26, GOLD))
    man.mark_shot((-0.15, 0.55, 0.4))
    man.animate(lambda clip: throw(clip, 80, 66))
    return man


for tier in TIERS:
    build(tier).save(f"lancer_{tier}")
