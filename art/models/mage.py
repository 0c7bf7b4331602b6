"""The mage: a tall crooked hat, a beard that grows with his rank and a glowing staff."""

from figures import TIERS, by_tier, gear
from figures.human import Human, cast, shoe
from figures.parts import *
from kit import *

BEARD = rgb("#E6EAF7")


def pointed_hat(brim, height, band):
    """Its point flops to one side, so that it shows from above too."""
    rows = [(0.17, -0.01), (brim, -0.02, TEAM_SHADE), (0.19, 0.035, band), (0.168, 0.09, TEAM)]
    felt = lathe(rows + [(0.08, height * 0.72), (0, height)], TEAM_DARK, 8, 60)
    tip = Vec(0.22, height * 0.98, 0.04)
    felt = felt.warp(lambda p: tip if p.y > height * 0.9 else p + (0.02, -0.6 * p.x, 0.02) if p.y > 0.1 else p)
    return felt.smooth(70) + sphere(0.045, GOLD, 4, 2).move(*tip)


def staff(tier):
    size = by_tier(tier, 0.08, 0.095, 0.115)
    # Three bands have no ring at the equator, so the orb is widened to look as big as a rounder one.
    orb = (
        sphere(size, sides=6, bands=3)
        .scale(1.12, 1, 1.12)
        .gradient(glow(rgb("#A24DFF")), glow(rgb("#F6DCFF")))
        .move(y=0.44 + size)
    )
    pole = lathe([(0.016, -0.2), (0.022, 0.36), (0.06, 0.46)], by_tier(tier, WOOD, WOOD_DARK, GOLD), 3, 100)
    if tier >= 2:
        prong = [
            (0.02, 0.4, 0, 0.028),
            (size + 0.04, 0.44 + size, 0, 0.028),
            (size * 0.6, 0.5 + size * by_tier(tier, 0, 1.7, 2.3), 0, 0),
        ]
        pole += polished(tube(prong, GOLD, 3)).pair()
    return pole + orb


def build(tier):
    man = Human(gear.robe(by_tier(tier, TEAM_SHADE, CREAM, GOLD), by_tier(tier, LEATHER, GOLD, GOLD)))
    man.give_face(gear.HELMET, STEEL_DARK, mouth=None, frown=10, nose=0.04)
    man.give_limbs(boot=None)
    man.attach_pair("leg", shoe(LEATHER_DARK).scale(0.9, 0.8, 1.2).move(0.08, 0, 0.05))
    length = by_tier(tier, 0.29, 0.35, 0.42)
    beard = pillow(
        [(-0.19, -0.06), (-0.15, -0.2), (0, -length), (0.15, -0.2), (0.19, -0.06), (0, -0.1)],
        0.17,
        BEARD,
        (0, -0.16),
        80,
    ).keep(lambda c, n: n.z > 0)
    moustache = spike((0, -0.09, 0.215), (0.13, -0.135, 0.215), 0.036, WHITE, 3).pair()
    hair = gear.shell(gear.HELMET, [(0, 1.2, BEARD), (0.25, 1.2, BEARD), (0.5, 1.04)]).keep(lambda c, n: c.z < 0.06)
    hat = pointed_hat(
        by_tier(tier, 0.29, 0.32, 0.35), by_tier(tier, 0.36, 0.43, 0.5), by_tier(tier, LEATHER, GOLD, GOLD)
    )
    if tier >= 2:
        hat += (
            pillow(star_outline(0.07, 0.035), 0.05, glow(FLAME))
            .keep(lambda c, n: n.z > 0)
            .scale(by_tier(tier, 0, 1, 1.3))
            .rotate(x=-22)
            .move(0, 0.12, 0.17)
        )
    man.wear(
        polished(beard.rotate(x=-14).move(z=0.135) + moustache + hair, 0.3),
        hat.scale(1.08, 1, 1.08).rotate(x=-20).move(0, 0.1, -0.035),
    )
    man.give_marks((0, 0.24, -0.085), tilt=(-20, 0, 0), width=1.45)

    man.hold("r", staff(tier).rotate(x=8, z=23))
    if tier >= 2:
        man.give_cape(gear.cape(*by_tier(tier, None, (0.28, 0.22, CREAM), (0.36, 0.29, GOLD))))
    if tier == 3:
        man.give_pauldrons(0.11, GOLD)
        man.hold(
            "l",
            (box(0.15, 0.19, 0.05, rgb("#7A3FD0")) + gem(0.04, GOLD).move(z=0.026))
            .rotate(x=-25, y=25)
            .move(0.02, 0.06, 0.06),
        )
    man.mark_shot((-0.25, 0.75, 0.55))
    man.animate(cast)
    return man


for tier in TIERS:
    build(tier).save(f"mage_{tier}")
