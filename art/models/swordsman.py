"""The swordsman: a round helmet, a buckler and a sword as long as he is."""

from figures import TIERS, by_tier, face, gear
from figures.human import Human, chop
from figures.parts import *
from kit import *

ROUND = [(x * 0.15, y * 0.15) for x, y in star_outline(1, 1, 4)]
HEATER = [(0, 0.17), (-0.14, 0.13), (-0.125, -0.05), (0, -0.19), (0.125, -0.05), (0.14, 0.13)]


def build(tier):
    trim = by_tier(tier, STEEL, STEEL, GOLD)
    man = Human(gear.tunic(plate=by_tier(tier, None, STEEL, GOLD)))
    man.give_face(gear.HELMET, LEATHER_DARK, by_tier(tier, face.smile, face.smile, face.grin))
    man.give_limbs(boot=by_tier(tier, LEATHER, IRON, GOLD_DARK))
    peak = pillow([(0, -0.085), (0.06, 0.01), (0, 0.11), (-0.06, 0.01)], 0.07, trim).rotate(x=-20).move(0, 0.135, 0.225)
    man.wear(gear.helmet(gear.HELMET, trim), peak)
    man.give_marks()

    blade = gear.sword(*by_tier(tier, (0.6, 0.07, WOOD), (0.68, 0.076, GOLD), (0.8, 0.095, GOLD, ICE)))
    man.hold("r", blade.rotate(y=-15).rotate(x=8, z=22))
    shield = gear.shield(by_tier(tier, ROUND, HEATER, HEATER), trim) + gem(0.045, by_tier(tier, STEEL, GOLD, GEM)).move(
        z=0.04
    )
    man.hold("l", shield.scale(by_tier(tier, 1, 1, 1.15)).move(z=0.075).rotate(x=-10, y=20))

    if tier >= 2:
        man.give_pauldrons(by_tier(tier, 0, 0.105, 0.125), trim)
        man.give_cape(gear.cape(*by_tier(tier, None, (0.26, 0.19), (0.36, 0.27, GOLD))))
    if tier == 2:
        man.wear(gear.horns(0.85, BONE, (0.21, 0.11, 0)))
    if tier == 3:
        wing = merge(
            feather(length, 0.052, WHITE, pointed=True).rotate(z=angle)
            for length, angle in ((0.33, -18), (0.27, -44), (0.2, -70))
        )
        man.wear(polished(wing).rotate(y=15).move(0.23, 0.05).pair(), gem(0.032).rotate(x=-20).move(0, 0.15, 0.248))
    man.animate(chop)
    return man


for tier in TIERS:
    build(tier).save(f"swordsman_{tier}")
