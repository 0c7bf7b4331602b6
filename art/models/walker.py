"""The walker: a clockwork barrel on stilts, with a drill, a pincer, a key in its back and a pilot peeping out."""

from figures import TIERS, by_tier, face, gear
from figures.figure import strike
from figures.human import Build, Human, lunge, swing
from figures.parts import *
from kit import *

STILTED = Build(
    hip=Vec(0.17, 0.5, 0),
    shoulder=Vec(0.27, 0.74, 0),
    hand=Vec(0.41, 0.58, 0.08),
    head=Vec(0, 1.01, 0.02),
    head_size=0.8,
    stride=26,
)
KEY = Vec(0, 0.7, -0.24)


def punch(clip):
    lunge(clip, 0.14, 30, 10)
    swing(clip, "r", strike(60, -65), strike(-15, 0))
    swing(clip, "l", strike(-45, 30), 0)
    clip.scale("hand_r", strike(1, 1.3, 1))


def build(tier):
    trim = by_tier(tier, STEEL_DARK, STEEL, GOLD)
    hull = lathe(
        [
            (0, 0.42),
            (0.2, 0.48, TEAM),
            (0.275, 0.6, IRON),
            (0.29, 0.64, TEAM),
            (0.28, 0.82, trim),
            (0.23, 0.89, INK),
            (0, 0.85),
        ],
        IRON,
        6,
        50,
    )
    furnace = face.oval(0.1, 0.075, trim, 6) + face.oval(
        0.07, 0.05, by_tier(tier, glow(FLAME), glow(FLAME), GEM), 6
    ).move(z=0.004)
    man = Human(hull + face.stick(furnace, hull, 0, 0.73), STILTED)
    man.give_face(gear.CAP, LEATHER_DARK, face.grin)
    # Only the front of the chin shows over the rim; the rest of its underside sits in the barrel.
    man.nodes["head"].mesh = man.nodes["head"].mesh.keep(lambda center, normal: center.y > 0.885 or normal.z > 0.2)
    man.wear(
        gear.shell(
            gear.CAP, [(0, 1.05, by_tier(tier, LEATHER, STEEL, GOLD)), (0.22, 1.14, TEAM), (0.6, 1.14, TEAM), (1, 1.12)]
        ),
        gear.goggles(trim, 4),
    )
    man.give_marks((0, 0.21, -0.06))

    strut = tube([(0.16, 0.54, 0, 0.085), (0.21, 0.32, -0.11, 0.07, IRON), (0.2, 0.06, 0, 0.045)], TEAM_SHADE, 4)
    man.attach_pair("leg", strut + box(0.21, 0.09, 0.31, by_tier(tier, TEAM, TEAM, GOLD), 0.65).move(0.2, 0.045, 0.04))
    man.attach_pair(
        "arm", tube([(0.24, 0.76, 0, 0.05), (0.41, 0.68, -0.04, 0.045), (0.41, 0.58, 0.06, 0.045)], IRON, 3)
    )
    size = by_tier(tier, 1, 1.15, 1.3)
    drill = lathe([(0, -0.08), (0.1, -0.04), (0.115, 0.06, trim), (0.055, 0.2, IRON), (0, 0.34)], TEAM, 5, 40)
    man.hold("r", polished(drill, 0.3).scale(size * 1.1).rotate(x=90))
    man.stance["hand_r"] = (-58, -40, 0)
    pincer = tube([(0.04, 0, 0.04, 0.05), (0.11, 0, 0.15, 0.045), (0.025, 0, 0.27, 0)], trim, 3).pair()
    man.hold("l", (cylinder(0.095, 0.13, TEAM, 4).move(y=-0.06).rotate(x=90) + pincer).scale(size).rotate(x=-20, y=15))

    bow = (
        pillow([(0, 0), (0.12, -0.1), (0.21, -0.06), (0.21, 0.06), (0.12, 0.1)], 0.06, GOLD, crease=70)
        .pair()
        .scale(1.2)
        .rotate(x=90)
        .move(z=-0.19)
    )
    man.add("key", (bow + tube([(0, 0, 0, 0.028), (0, 0, -0.2, 0.028)], GOLD_DARK, 3)).move(*KEY), KEY, "body")
    man.fragile.append("key")
    if tier >= 2:
        man.give_pauldrons(by_tier(tier, 0, 0.15, 0.18), trim)
        stack = lathe([(0.04, 0), (0.04, 0.24, trim), (0.07, 0.32, INK), (0, 0.29)], IRON, 4).rotate(y=45)
        stack = (
            (stack + flame(0.18, 0.05).move(y=0.28) if tier == 3 else stack).rotate(x=-12, z=-22).move(0.19, 0.8, -0.14)
        )
        man.attach("body", stack.mirror() if tier == 2 else stack.pair())
    man.animate(punch)
    for clip in man.clips:
        if clip.name not in ("Die", "Lose"):
            clip.rotate("key", z=keys((0, 0), (clip.duration, 360, linear)))
    return man


for tier in TIERS:
    build(tier).save(f"walker_{tier}")
