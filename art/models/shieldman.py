"""The shieldman: a bucket helm peering over a door of a shield."""

from figures import TIERS, by_tier, face, gear
from figures.figure import strike
from figures.human import Build, Human, swing
from figures.parts import *
from kit import *

STOUT = Build(hip=Vec(0.1, 0.19, 0), shoulder=Vec(0.17, 0.4, 0), hand=Vec(0.31, 0.31, 0.1), stride=34)
TOWER = [(0, 0.29), (-0.21, 0.25), (-0.21, -0.19), (0, -0.26), (0.21, -0.19), (0.21, 0.25)]


def give_helm(man, trim):
    rows = [
        (0.225, -0.18),
        (0.235, -0.06, IRON),
        (0.235, 0.07, trim),
        (0.25, 0.075),
        (0.24, 0.125, TEAM),
        (0.19, 0.2),
        (0, 0.225),
    ]
    helm = lathe(rows, TEAM, 8, 50).paint_faces(
        lambda c, n: (INK if c.z > 0.1 else TEAM) if -0.06 < c.y < 0.07 else None
    )
    vent = face.oval(0.012, 0.04, INK, 4)
    comb = tube(
        [
            (0, 0.11, 0.215, 0.035),
            (0, 0.215, 0.15, 0.045),
            (0, 0.235, 0, 0.04),
            (0, 0.215, -0.15, 0.045),
            (0, 0.11, -0.215, 0.035),
        ],
        trim,
        4,
    )
    man.wear(polished(helm, 0.3), comb, merge(face.stick(vent, helm, x, -0.12, 0.003) for x in (-0.05, 0, 0.05)))
    man.give_eyes(face.eyes(helm, 0.078, 0.003, 0.046, iris=glow(rgb("#2E7BD6")), slant=0.35).move(z=0.008))


def bash(clip):
    clip.move("root", z=strike(-0.08, 0.2)).rotate("body", x=strike(-10, 14), y=strike(26, -22)).rotate(
        "head", y=strike(-20, 18)
    )
    swing(clip, "l", strike(-10, -55), strike(8, -14))
    clip.rotate("hand_l", y=strike(-10, 12))
    swing(clip, "r", strike(-50, 25), strike(0, 20))
    clip.rotate("leg_l", x=strike(-10, -26)).rotate("leg_r", x=strike(8, 32))


def build(tier):
    trim = by_tier(tier, STEEL_DARK, IRON, GOLD)
    man = Human(gear.tunic(girth=1.22), STOUT)
    give_helm(man, trim)
    man.give_limbs(glove=by_tier(tier, LEATHER, STEEL_DARK, GOLD_DARK), boot=IRON)
    man.give_pauldrons(by_tier(tier, 0.1, 0.12, 0.14), trim)
    man.give_marks((0, 0.23, 0))

    shield = gear.shield(TOWER, by_tier(tier, WOOD, IRON, GOLD), border=0.82)
    if tier == 1:
        shield += gem(0.085, STEEL_DARK).move(z=0.036)
    else:
        shield += (
            pillow(star_outline(0.15, 0.055, 4), 0.08, by_tier(tier, None, IRON, GOLD))
            .keep(lambda c, n: n.z > 0)
            .scale(1, 1.25, 1)
            .move(z=0.045)
        )
        shield += merge(
            spike((0.19, y, -0.03), (0.31, y * 1.2, -0.05), 0.05, by_tier(tier, None, STEEL, GOLD), 3)
            for y in (-0.13, 0.03, 0.19)
        )
    if tier == 3:
        shield += gem(0.055).move(z=0.075)
    shield = polished(shield, 0.35)
    size = by_tier(tier, 0.98, 1.05, 1.12)
    man.hold("l", shield.scale(size * 1.15, size, size).rotate(x=-12, y=14).move(-0.03, 0.25 * size - 0.23, 0.19))
    mace = cylinder(0.02, 0.3, WOOD_DARK, 4, caps=False).move(y=-0.08) + box(0.12, 0.12, 0.19, trim).move(y=0.25)
    man.hold("r", polished(mace, 0.5).scale(by_tier(tier, 1, 1.15, 1.3)).rotate(x=14, z=20))
    if tier >= 2:
        man.wear(gear.horns(by_tier(tier, 0, 0.7, 1.1), by_tier(tier, None, STEEL, GOLD), (0.2, 0.12, 0)))
    if tier == 3:
        man.give_cape(gear.cape(0.36, 0.3, GOLD), (0, 0.46, -0.15))
    man.animate(bash)
    return man


for tier in TIERS:
    build(tier).save(f"shieldman_{tier}")
