"""The bomber: goggles, a wild grin, a lit bomb as big as his head and a powder keg on his back."""

from figures import TIERS, by_tier, face, gear
from figures.human import Human, throw
from figures.parts import *
from kit import *

POWDER = rgb("#33364F")


def bomb(radius, tier):
    ball = sphere(radius, POWDER, 8, 5).tint(lambda p, n, c: c.lighten(0.22 * max(0, n.y)))
    if tier >= 2:
        ball = ball.paint_faces(lambda c, n: by_tier(tier, None, STEEL_DARK, GOLD) if abs(n.y) < 0.2 else None)
    if tier == 3:
        ball += spike((0, 0, radius * 0.85), (0, 0, radius * 1.45), 0.04, STEEL, 3).around(5)
    fuse = cone(0.04, 0.08, GOLD_DARK, 4).move(y=radius * 0.9)
    return ball + fuse + flame(0.17, 0.06).move(y=radius + 0.02)


def build(tier):
    trim = by_tier(tier, LEATHER, STEEL_DARK, GOLD)
    man = Human(gear.tunic(plate=by_tier(tier, None, IRON, GOLD), girth=1.1))
    man.give_face(gear.HELMET, INK, face.grin, frown=-8, nose=0.036)
    man.give_limbs(glove=LEATHER)
    man.wear(
        gear.shell(gear.HELMET, [(0, 1.12, LEATHER_DARK), (0.2, 1.2, TEAM), (0.52, 1.2, TEAM), (1, 1.14)]),
        gear.goggles(by_tier(tier, GOLD_DARK, GOLD_DARK, GOLD)),
    )
    man.give_marks((0, 0.215, -0.06))

    radius = by_tier(tier, 0.15, 0.16, 0.175)
    man.hold("r", bomb(radius, tier).move(y=radius * 0.8).rotate(x=24, z=32))
    keg = lathe([(0.1, -0.15), (0.135, -0.06, TEAM), (0.135, 0.06, WOOD), (0.1, 0.15)], WOOD, 5, caps=True)
    man.add("pack", None, (0, 0.33, -0.12), "body")
    man.fragile.append("pack")
    man.attach("pack", keg.scale(by_tier(tier, 0.9, 1.05, 1.1)).rotate(z=90).move(0, 0.33, -0.23))
    if tier >= 2:
        rocket = (
            lathe([(0.05, 0), (0.06, 0.42, trim), (0.105, 0.42), (0, 0.62)], TEAM_SHADE, 4, 75)
            .rotate(x=-10, z=-24)
            .move(0.13, 0.36, -0.25)
        )
        man.attach("pack", polished(rocket.mirror() if tier == 2 else rocket.pair(), 0.3))
    man.mark_shot((-0.2, 0.65, 0.35))
    man.animate(lambda clip: throw(clip, -50, 20))
    return man


for tier in TIERS:
    build(tier).save(f"bomber_{tier}")
