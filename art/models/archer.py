"""The archer: a pointed hood, a quiver and a longbow whose string really draws."""

from figures import TIERS, by_tier, gear
from figures.figure import HIT_TIME
from figures.human import Human, swing
from figures.parts import *
from kit import *

HAIR = rgb("#F0B93A")
BRACE = 0.13  # from the grip back to the string


def give_bow(man, half, color, tips):
    grip = man.build.hand
    limb = tube([(0, 0, 0.015, 0.03), (0, half * 0.5, -0.01, 0.036), (0, half, -BRACE, 0.022, tips), (0, half + 0.08, -BRACE + 0.04, 0)], color, 4)
    man.hold("l", limb + limb.scale(1, -1, 1))
    for name, sign in (("string_top", 1), ("string_bottom", -1)):
        end = grip + (0, sign * half, -BRACE)
        man.add(name, tube([(*end, 0.007), (*grip - (0, 0, BRACE), 0.007)], CREAM, 3), end, "hand_l")
    arrow = tube([(0, 0, 0, 0.013), (0, 0, 0.3, 0.013)], WOOD_LIGHT, 3) + spike((0, 0, 0.29), (0, 0, 0.39), 0.04, STEEL, 3)
    man.add("arrow", arrow.move(*grip - (0, 0, BRACE)), grip - (0, 0, BRACE), "hand_l")
    man.stance["hand_l"] = (0, 62, -6)


def shoot(clip):
    def aim(value, rest=0):
        return keys((0, rest), (0.2, value), (0.7, value), (1, rest))

    def draw(value, rest=0):
        return keys((0.12, rest), (0.42, value), (HIT_TIME - 0.034, value), (HIT_TIME, rest, linear))

    clip.rotate("body", x=keys((0.2, 0), (0.46, -7), (0.55, 5), (0.9, 0)), y=aim(-48, -25)).rotate("head", y=aim(42, 22))
    clip.rotate("arm_l", y=aim(-18, -10), z=aim(42, 20)).rotate("hand_l", y=aim(66, 45), z=aim(-42, -20))
    clip.rotate("arm_r", x=aim(-45, -20), y=keys((0, 40), (0.15, 80), (0.45, 35), (0.55, -5), (1, 40)))
    for name, sign in (("string_top", 1), ("string_bottom", -1)):
        clip.rotate(name, x=draw(sign * 26)).scale(name, 1, draw(1.11, 1), 1)
    clip.move("arrow", z=draw(-0.15)).scale("arrow", keys((HIT_TIME - 0.034, 1), (HIT_TIME, 0.01), (0.8, 0.01), (1, 1)))
    clip.rotate("leg_l", x=-14).rotate("leg_r", x=14)


def build(tier):
    trim = by_tier(tier, TEAM_SHADE, CREAM, GOLD)
    man = Human(gear.tunic(girth=0.92, chest=by_tier(tier, None, LEATHER, None)))
    man.give_face(gear.HOOD, LEATHER, frown=12, nose=0.024)
    man.give_limbs(boot=by_tier(tier, LEATHER, LEATHER_DARK, GOLD_DARK))
    hood = gear.shell(gear.HOOD, [(-0.02, 0.92, trim), (0.02, 1.2, trim), (0.14, 1.16, TEAM), (0.55, 1.15, TEAM), (1, 1.12)])
    peak = tube([(0, 0.08, -0.08, 0.16), (0, 0.2, -0.24, 0.075), (0, 0.17, -0.43, 0)], TEAM, 5)
    fringe = sheet([(-0.13, 0.12), (-0.1, 0.06), (-0.05, 0.1), (0.0, 0.055), (0.04, 0.1), (0.13, 0.085), (0.08, 0.14), (-0.06, 0.145)], HAIR)
    man.wear(hood, peak, fringe.warp(lambda p: (p.x, p.y, 0.262 - p.y * 0.5 - 2.2 * p.x ** 2)))
    man.give_marks()

    give_bow(man, by_tier(tier, 0.22, 0.225, 0.23), by_tier(tier, WOOD, WOOD_DARK, GOLD), by_tier(tier, WOOD_LIGHT, STEEL, WHITE))
    fletching = fan(spike((0, 0.3, 0), (0, 0.1, 0), 0.04, WHITE, 3) + disc(0.04, WHITE, 3).move(y=0.3), (-10, 10))
    quiver = cylinder(0.045, 0.28, LEATHER, 5, top=0.065).move(y=-0.12) + fletching
    man.attach("body", quiver.rotate(x=-14, z=48).move(-0.03, 0.32, -0.19))
    if tier >= 2:
        plume = feather(by_tier(tier, 0, 0.3, 0.36), 0.055, WHITE, by_tier(tier, None, None, GOLD), pointed=True).rotate(x=-25, z=-22).move(0.2, 0.08)
        man.wear(plume if tier == 2 else plume.pair())
        man.give_cape(gear.cape(*by_tier(tier, None, (0.26, 0.19), (0.36, 0.26, GOLD))))
        blade = feather(by_tier(tier, 0, 0.17, 0.27), 0.045, by_tier(tier, None, STEEL, WHITE), pointed=True).rotate(y=90).rotate(x=28).move(y=0.08)
        man.hold("l", blade + blade.scale(1, -0.85, 1))
    if tier == 3:
        man.give_pauldrons(0.1, GOLD)
    man.mark_shot((0, 0.45, 0.45))
    man.animate(shoot)
    return man


for tier in TIERS:
    build(tier).save(f"archer_{tier}")
