"""The swordsman: a round helmet, a buckler and a sword as long as he is."""

from figures import TIERS, by_tier, face, gear
from figures.human import Human, chop
from figures.parts import *
from kit import *

ROUND = [(x * 0.135, y * 0.135) for x, y in star_outline(1, 1, 4)]
HEATER = [(0, 0.17), (-0.14, 0.13), (-0.125, -0.05), (0, -0.19), (0.125, -0.05), (0.14, 0.13)]


def build(tier):
    trim = by_tier(tier, STEEL_DARK, STEEL, GOLD)
    man = Human(gear.tunic(chest=by_tier(tier, None, None, STEEL)))
    man.give_face(gear.HELMET, LEATHER_DARK, by_tier(tier, face.smile, face.smile, face.grin))
    man.give_limbs(boot=by_tier(tier, LEATHER, IRON, GOLD_DARK))
    man.wear(gear.helmet(gear.HELMET, trim))
    man.give_marks()

    blade = gear.sword(*by_tier(tier, (0.58, 0.062, WOOD), (0.68, 0.076, GOLD), (0.8, 0.095, GOLD, ICE)))
    man.hold("r", blade.rotate(y=-25).rotate(x=12, z=16))
    shield = gear.shield(by_tier(tier, ROUND, HEATER, HEATER), trim) + gem(0.045, by_tier(tier, STEEL, GOLD, GEM)).move(z=0.04)
    man.hold("l", shield.scale(by_tier(tier, 1, 1, 1.15)).move(z=0.075).rotate(x=-10, y=32))

    if tier >= 2:
        man.give_pauldrons(by_tier(tier, 0, 0.095, 0.115), trim)
        man.give_cape(gear.cape(*by_tier(tier, None, (0.26, 0.19), (0.36, 0.27, GOLD))))
    if tier == 2:
        man.wear(tube([(0.2, 0.09, 0, 0.05), (0.31, 0.14, 0, 0.04), (0.32, 0.28, 0.02, 0)], BONE, 4).pair())
    if tier == 3:
        wing = merge(feather(length, 0.052, WHITE, pointed=True).rotate(z=angle) for length, angle in ((0.33, -18), (0.27, -44), (0.2, -70)))
        man.wear(wing.rotate(y=25).move(0.21, 0.05).pair(), gem(0.045).rotate(x=-35).move(0, 0.16, 0.19))
    man.animate(chop)
    return man


for tier in TIERS:
    build(tier).save(f"swordsman_{tier}")
