"""The fire dragon: pot-bellied and bat-winged. It grows horns, then armour and a burning tail."""

from figures import TIERS, by_tier, wyrm
from figures.flyer import add_wings
from figures.parts import *
from kit import *


def build(tier):
    horn = by_tier(tier, BONE, BONE, GOLD)
    dragon = wyrm.dragon_body()
    wear = wyrm.add_head(
        dragon, (0, 1.15, 0.13), 1.12, snout=by_tier(tier, 0.8, 0.95, 1.05), slant=by_tier(tier, 0.15, 0.3, 0.4)
    )
    wear(
        polished(wyrm.horns(by_tier(tier, 0.17, 0.26, 0.36), horn, by_tier(tier, 0.045, 0.052, 0.06)), 0.5),
        crest([(0.18, -0.03, 15), (0.11, -0.15, 55)], 0.08, GOLD),
    )
    add_wings(dragon, wyrm.bat_wing(by_tier(tier, 0.64, 0.72, 0.8), GOLD.lighten(0.25), horn), Vec(0.1, 0.92, -0.07))
    wyrm.add_crest(dragon, by_tier(tier, 0.08, 0.11, 0.15), GOLD)
    spade = pillow([(0, -0.02), (0.11, 0.03), (0, 0.22), (-0.11, 0.03)], 0.06, GOLD)
    wyrm.tip_tail(
        dragon, by_tier(tier, spade.scale(0.75), spade, fan(flame(0.24, 0.07), (-38, 38)) + flame(0.36, 0.09))
    )
    if tier >= 2:
        metal = by_tier(tier, None, STEEL, GOLD)
        wear(
            merge(spike((0.17, y, -0.03), (0.33, y * 2 + 0.03, -0.13), 0.045, horn, 3) for y in (0.02, -0.06)).pair(),
            spike((0, 0, 0.25), (0, 0.09, 0.28), 0.032, horn),
        )
        plate = (
            pillow([(0, -0.13), (0.15, 0), (0.11, 0.09), (-0.11, 0.09), (-0.15, 0)], 0.11, metal)
            .rotate(x=-8)
            .move(0, 0.85, 0.195)
        )
        dragon.attach("body", plate, gem(0.045).move(0, 0.85, 0.24))
    if tier == 3:
        wear(
            (pillow([(0, -0.08), (0.08, 0.02), (0, 0.15), (-0.08, 0.02)], 0.06, GOLD) + gem(0.035).move(z=0.025))
            .rotate(x=-42)
            .move(0, 0.16, 0.115)
        )
    dragon.animate()
    return dragon


for tier in TIERS:
    build(tier).save(f"dragon_{tier}", by_tier(tier, 0.94, 0.98, 1.02))
