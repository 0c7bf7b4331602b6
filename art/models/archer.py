"""The archer: a pointed hood, a quiver and a longbow whose string really draws."""

from figures import TIERS, by_tier, gear
from figures.figure import HIT_TIME
from figures.human import Build, Human
from figures.parts import *
from kit import *

HAIR = rgb("#5B3A29")
BRACE = 0.15  # from the grip back to the string


def give_bow(man, half, color, tips):
    grip = man.build.hand
    limb = tube(
        [
            (0, 0, 0.015, 0.036),
            (0, half * 0.55, -0.005, 0.048),
            (0, half, -BRACE, 0.03, tips),
            (0, half + 0.09, -BRACE + 0.05, 0),
        ],
        color,
        4,
    )
    man.add("bow", polished(limb + limb.scale(1, -1, 1)).move(*grip), grip, "hand_l")
    for name, sign in (("string_top", 1), ("string_bottom", -1)):
        end = grip + (0, sign * half, -BRACE)
        man.add(name, tube([(*end, 0.007), (*grip - (0, 0, BRACE), 0.007)], CREAM, 3), end, "bow")
    arrow = tube([(0, 0, 0, 0.013), (0, 0, 0.3, 0.013)], WOOD_LIGHT, 3) + spike(
        (0, 0, 0.29), (0, 0, 0.39), 0.04, STEEL, 3
    )
    man.add("arrow", arrow.move(*grip - (0, 0, BRACE)), grip - (0, 0, BRACE), "bow")
    man.stance = {"arm_l": (0, 16, 28), "hand_l": (8, 0, -52), "bow": (0, 72, 0)}


def shoot(clip):
    def aim(value, rest=0):
        return keys((0, rest), (0.2, value), (0.7, value), (1, rest))

    def draw(value, rest=0):
        return keys((0.12, rest), (0.42, value), (HIT_TIME - 0.034, value), (HIT_TIME, rest, linear))

    clip.rotate("body", x=keys((0.1, 0), (0.46, -13), (0.55, 9), (0.9, 0)), y=aim(-14, -6)).rotate("head", y=aim(14, 6))
    clip.rotate("arm_l", y=aim(0, 6), z=aim(46, 36)).rotate("hand_l", z=aim(-46, -36)).rotate(
        "bow", y=aim(12, 20), z=aim(-52, -36)
    )
    clip.rotate("arm_r", x=aim(-45, -20), y=keys((0, 30), (0.15, 85), (0.45, 45), (0.55, -20), (1, 30)))
    for name, sign in (("string_top", 1), ("string_bottom", -1)):
        clip.rotate(name, x=draw(sign * 28)).scale(name, 1, draw(1.13, 1), 1)
    clip.move("arrow", z=draw(-0.16)).scale("arrow", keys((HIT_TIME - 0.034, 1), (HIT_TIME, 0.01), (0.8, 0.01), (1, 1)))
    clip.rotate("leg_l", x=-14).rotate("leg_r", x=14)


def build(tier):
    trim = by_tier(tier, WOOD_LIGHT, CREAM, GOLD)
    man = Human(gear.tunic(plate=by_tier(tier, None, LEATHER, GOLD)), Build(hand=Vec(0.33, 0.3, 0.09), arm_swing=8))
    man.give_face(gear.HOOD, HAIR, frown=12, nose=0.024)
    man.give_limbs(boot=by_tier(tier, LEATHER, LEATHER_DARK, GOLD_DARK))
    hood = gear.shell(
        gear.HOOD, [(0, 0.9, TEAM_DARK), (0, 1.22, trim), (0.17, 1.24, TEAM), (0.5, 1.22, TEAM), (1, 1.16)]
    )
    peak = tube([(0, 0.08, -0.08, 0.17), (-0.05, 0.22, -0.22, 0.085), (-0.24, 0.23, -0.3, 0)], TEAM, 5)
    man.wear(hood, peak, gear.fringe(HAIR))
    man.give_marks((0, 0.23, 0.02))

    give_bow(man, by_tier(tier, 0.28, 0.29, 0.3), by_tier(tier, WOOD, WOOD, GOLD), by_tier(tier, CREAM, STEEL, WHITE))
    fletching = fan(spike((0, 0.3, 0), (0, 0.1, 0), 0.04, WHITE, 3) + disc(0.04, WHITE, 3).move(y=0.3), (-10, 10))
    quiver = cylinder(0.045, 0.28, WOOD, 5, top=0.065).move(y=-0.12) + fletching
    man.attach("body", polished(quiver).scale(1.2).rotate(x=-8, z=58).move(-0.05, 0.31, -0.185))
    if tier >= 2:
        plume = feather(by_tier(tier, 0, 0.32, 0.38), 0.055, WHITE, by_tier(tier, None, None, GOLD), pointed=True)
        man.wear(polished(fan(plume, by_tier(tier, (), (-18,), (-8, -36)))).rotate(x=-20).move(0.2, 0.1).mirror())
        blade = (
            feather(by_tier(tier, 0, 0.17, 0.27), 0.045, by_tier(tier, None, STEEL, WHITE), pointed=True)
            .rotate(y=90)
            .rotate(x=28)
            .move(y=0.08)
        )
        man.attach("bow", polished(blade + blade.scale(1, -1, 1)).move(*man.build.hand))
        man.give_pauldrons(by_tier(tier, 0, 0.095, 0.11), by_tier(tier, None, STEEL, GOLD))
    if tier == 3:
        man.give_cape(gear.cape(0.36, 0.26, GOLD))
    man.mark_shot((0.28, 0.48, 0.42))
    man.animate(shoot)
    return man


for tier in TIERS:
    build(tier).save(f"archer_{tier}")
