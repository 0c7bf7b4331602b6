"""The giant: all shoulders and fists, with a bushy beard and a tree of a club."""

from figures import TIERS, by_tier, gear
from figures.figure import strike
from figures.human import Build, Human, lunge, shoe, swing
from figures.parts import *
from kit import *

HULKING = Build(
    hip=Vec(0.17, 0.38, 0),
    shoulder=Vec(0.36, 0.98, 0),
    hand=Vec(0.6, 0.58, 0.18),
    head=Vec(0, 1.29, 0.13),
    head_size=1.17,
    stride=28,
)
TAN = rgb("#F5B784")
HAIR = rgb("#6B4226")


def club(tier):
    if tier == 3:
        head = lathe(
            [(0.2, -0.27), (0.2, -0.17, IRON), (0.16, -0.15), (0.16, 0.15, GOLD), (0.2, 0.17), (0.2, 0.27)],
            GOLD,
            6,
            40,
            caps=True,
        )
        return cylinder(0.045, 0.85, WOOD_DARK, 5).move(y=-0.2) + (
            head.rotate(x=90) + gem(0.08).rotate(y=90).move(0.15).pair()
        ).move(y=0.7)
    wood = lathe(
        [
            (0.06, -0.18),
            (0.05, 0.12),
            (0.13, 0.5, by_tier(tier, WOOD, IRON)),
            (0.17, 0.72, WOOD),
            (0.12, 0.84),
            (0, 0.86),
        ],
        WOOD,
        6,
    )
    stud = spike((0, 0.6, 0.11), (0, 0.63, by_tier(tier, 0.23, 0.3)), 0.055, by_tier(tier, WOOD_DARK, STEEL))
    return wood.occlude(0.75) + stud.around(by_tier(tier, 3, 6))


def baldric():
    """A strap from the right shoulder to the left hip, hugging the barrel of the chest."""
    strap = cylinder(0.425, 0.12, LEATHER, 8, caps=False).scale(1, 1, 0.8)
    return strap.warp(lambda p: (p.x, 0.76 + p.y - p.x * 0.5, p.z))


def smash(clip):
    lunge(clip, 0.12, 20, 24)
    swing(clip, "r", strike(-160, -50), strike(-65, 68))
    swing(clip, "l", strike(-50, 20), 0)


def build(tier):
    trim = by_tier(tier, LEATHER, STEEL_DARK, GOLD)
    rows = [
        (0.35, 0.28),
        (0.33, 0.46, LEATHER_DARK),
        (0.36, 0.58, TEAM),
        (0.41, 0.78),
        (0.41, 1.0),
        (0.26, 1.16),
        (0, 1.2),
    ]
    torso = lathe(rows, TEAM_SHADE, 8).scale(1, 1, 0.8) + gem(0.1, by_tier(tier, STEEL, STEEL, GOLD)).scale(
        1.3, 0.8, 0.8
    ).move(0, 0.52, 0.26)
    man = Human(torso + baldric(), HULKING)
    man.give_face(gear.CAP, HAIR, mouth=None, skin=TAN, frown=22, nose=0.048)
    beard = pillow(
        [(-0.22, -0.03), (-0.19, -0.22), (0, -0.34), (0.19, -0.22), (0.22, -0.03), (0, -0.105)],
        0.22,
        HAIR,
        (0, -0.18),
        80,
    )
    tusks = spike((0.06, -0.16, 0.24), (0.08, -0.075, 0.255), 0.024, WHITE, 3).pair()
    man.wear(gear.helmet(gear.CAP, trim), beard.rotate(x=-12).move(z=0.125), tusks)
    man.give_marks()

    arm = [
        (0.28, 1.02, 0, 0.13),
        (0.49, 0.87, 0.02, 0.135),
        (0.55, 0.74, 0.08, 0.11, trim),
        (0.58, 0.66, 0.13, 0.135, TAN),
        (0.61, 0.56, 0.19, 0.16),
        (0.62, 0.46, 0.24, 0.11),
        (0.62, 0.44, 0.25, 0),
    ]
    man.attach_pair("arm", tube(arm, TAN, 6))
    man.attach_pair("leg", shoe(by_tier(tier, LEATHER, LEATHER_DARK, IRON)).scale(2).move(0.18))
    man.give_pauldrons(by_tier(tier, 0.22, 0.25, 0.28), trim, sides=7)
    man.hold("r", club(tier).rotate(x=18, z=18))
    if tier >= 2:
        man.wear(gear.horns(by_tier(tier, 0, 0.9, 1.3), BONE, (0.2, 0.12, 0)))
        man.attach_pair(
            "arm",
            merge(
                spike((0.47, 1.1, z), (0.64, 1.36, z * 1.6), 0.065, STEEL)
                for z in by_tier(tier, (), (0,), (-0.07, 0.07))
            ),
        )
    if tier == 3:
        man.give_cape(gear.cape(0.36, 0.24, GOLD).scale(1.9, 1.9, 1.1), (0, 1.14, -0.27))
    man.animate(smash)
    return man


for tier in TIERS:
    build(tier).save(f"giant_{tier}")
