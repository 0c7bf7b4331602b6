"""The frost dragon: lean and long-snouted, with wings, mane and tail of jagged ice."""

from figures import TIERS, by_tier, wyrm
from figures.flyer import add_wings
from figures.parts import *
from kit import *

FROST = rgb("#E6F8FF")


def shard(place, direction, length):
    return crystal(length, length * 0.2).aim(direction).move(*place)


def ice_wing(span, count):
    """Angular panes in the team's colour, with icicles jutting from between them."""
    inner, outer, hinge = feathered_wing(span * 0.88, TEAM, TEAM, TEAM, count, pointed=True)
    sweeps = (lerp(-24, 72, i / (count - 1)) for i in range(count))
    icicles = merge(
        feather(span * lerp(0.8, 0.66, sweep / 72), span * 0.085, FROST, GLACIER, pointed=True)
        .rotate(x=90)
        .rotate(y=90 + sweep)
        for sweep in sweeps
    )
    return inner + shard(hinge, (0.1, 0.2, 1), span * 0.3), outer + icicles.move(*hinge - (0, 0.012, 0)), hinge


def build(tier):
    size = by_tier(tier, 0.8, 1.05, 1.3)
    dragon = wyrm.dragon_body(0.84, FROST)
    wear = wyrm.add_head(dragon, (0, 1.19, 0.14), 1.0, snout=1.25, jaw=FROST, eye=FROST, slant=0.38)
    wear(
        shard((0.09, 0.12, -0.04), (0.45, 0.8, -0.6), 0.3 * size).pair(),
        shard((0.16, -0.02, -0.04), (1, 0.1, -0.6), 0.17 * size).pair(),
        spike((0, -0.16, 0.06), (0, -0.3, 0.04), 0.05, ICE),
    )
    add_wings(dragon, ice_wing(by_tier(tier, 0.72, 0.79, 0.86), by_tier(tier, 4, 5, 5)), Vec(0.08, 0.92, -0.06))
    dragon.attach(
        "body", shard((0, 0.9, -0.08), (0, 0.7, -1), 0.22 * size), shard((0, 0.77, -0.16), (0, 0.7, -1), 0.24 * size)
    )
    dragon.attach("tail", shard((0, 0.63, -0.33), (0, 1, -0.6), 0.16 * size))
    wyrm.tip_tail(dragon, crystal(0.26 * size, 0.06) + fan(crystal(0.18 * size, 0.045), (-55, 55)))
    if tier >= 2:
        metal = by_tier(tier, None, STEEL_DARK, GOLD)
        wear(shard((0, 0.14, 0.06), (0, 1, 0.3), 0.2 * size))
        plate = pillow([(0, -0.12), (0.13, 0), (0.1, 0.08), (-0.1, 0.08), (-0.13, 0)], 0.1, metal)
        dragon.attach("body", plate.rotate(x=-8).move(0, 0.85, 0.165), gem(0.045).move(0, 0.85, 0.21))
        dragon.attach("body", lathe([(0.15, 0.92), (0.1, 1.0)], metal, 8).move(z=0.05))
    if tier == 3:
        wear(
            shard((0.13, 0.07, -0.06), (1, 0.65, -0.5), 0.34).pair(),
            spike((0, 0, 0.3), (0, 0.12, 0.34), 0.035, ICE),
            (pillow([(0, -0.07), (0.07, 0.02), (0, 0.14), (-0.07, 0.02)], 0.05, GOLD) + gem(0.03).move(z=0.022))
            .rotate(x=-42)
            .move(0, 0.15, 0.11),
        )
    dragon.animate()
    return dragon


for tier in TIERS:
    build(tier).save(f"frost_dragon_{tier}", by_tier(tier, 0.94, 0.98, 1.02))
