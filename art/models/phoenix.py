"""The phoenix: a hooked beak, a crest of fire, broad feathered wings and a train of burning plumes."""

from figures import TIERS, by_tier, face
from figures.flyer import Flyer, add_wings
from figures.parts import *
from figures.wyrm import talons
from kit import *

HEAD = Vec(0, 1.12, 0.14)
AMBER = rgb("#FF9A1A")
PLUM = rgb("#7A3FD0")  # stands out from both the player's gold and the enemy's red


def blaze(length, width):
    return flame(length, width, FLAME, AMBER)


def add_head(bird, tier):
    skull = sphere(0.185, TEAM, 10, 6)
    beak = tube([(0, -0.025, 0.13, 0.075), (0, -0.025, 0.25, 0.052), (0, -0.11, 0.33, 0)], AMBER, 5)
    size = by_tier(tier, 0.29, 0.35, 0.42)
    fire = merge(
        blaze(size * length, 0.075).rotate(y=90).rotate(x=lean) for length, lean in ((0.8, 5), (1, -28), (0.9, -62))
    )
    if tier >= 2:
        fire += fan(blaze(size * 0.85, 0.055), (-36, 36)).rotate(x=-25)
    if tier == 3:
        diadem = pillow([(0, -0.06), (0.065, 0.02), (0, 0.12), (-0.065, 0.02)], 0.045, GOLD) + gem(0.028, PLUM).move(z=0.02)
        fire += diadem.rotate(x=-50).move(0, -0.01, 0.15)
    cheeks = feather(0.2, 0.05, PLUM, pointed=True).rotate(z=-80).rotate(y=40).move(0.12, -0.03).pair()
    head = skull + beak + fire.move(y=0.13) + cheeks + face.brows(skull, 0.09, 0.098, 0.055, PLUM, 22)
    bird.add("head", head.move(*HEAD), HEAD - (0, 0.13, 0.04), "body")
    bird.add("eyes", face.eyes(skull, 0.095, 0.032, 0.054, slant=0.3).move(*HEAD), HEAD + (0, 0.032, 0.15), "head")
    bird.add(
        "jaw",
        spike((0, -0.085, 0.12), (0, -0.11, 0.27), 0.052, AMBER.shade(0.8)).move(*HEAD),
        HEAD + (0, -0.08, 0.12),
        "head",
    )
    bird.add("shoot", None, HEAD + (0, -0.08, 0.3), "head")


def add_train(bird, count, length):
    root = Vec(0, 0.66, -0.17)
    spread = [(i - (count - 1) / 2) * 19 for i in range(count)]

    def trailing(mesh):
        return translucent(mesh.rotate(x=-102)).move(*root)

    plume = feather(length * 0.75, 0.05, TEAM) + (
        blaze(length * 0.42, 0.075) + gem(0.04, PLUM).move(0, 0.1, 0.04)
    ).move(y=length * 0.62)
    bird.add("tail", trailing(fan(feather(0.32, 0.075, TEAM), (-38, 0, 38)).move(z=0.02)), root, "body")
    bird.add("tailtip", trailing(fan(plume, spread)), root, "tail")


def flaming_wing(span, count, blazing=1.0):
    inner, outer, hinge = feathered_wing(span * 0.84, TEAM, TEAM, TEAM, count)
    sweeps = (lerp(-10, 58, i / (count - 2)) for i in range(count - 1))
    fire = merge(
        blaze(span * 0.36 * blazing, span * 0.085 * blazing)
        .scale(1, 1, 0.4)
        .move(y=span * lerp(0.52, 0.36, (sweep + 10) / 68))
        .rotate(x=90)
        .rotate(y=90 + sweep)
        for sweep in sweeps
    )
    return inner, outer + fire.move(*hinge - (0.03, 0.008, 0)), hinge


def build(tier):
    bird = Flyer()
    body = spine(
        [
            (0.6, -0.2, 0),
            (0.64, -0.12, 0.11),
            (0.73, -0.02, 0.18),
            (0.85, 0.06, 0.17),
            (0.96, 0.1, 0.1),
            (1.05, 0.12, 0.08),
        ],
        belly=CREAM,
    )
    if tier >= 2:
        ruff = feather(0.2, 0.06, by_tier(tier, None, PLUM, PLUM), pointed=True).rotate(x=140).move(z=0.07).around(7)
        body += ruff.rotate(x=14).move(0, 1.0, 0.1)
    if tier == 3:
        body += gem(0.06).rotate(x=10).move(0, 0.8, 0.235)
    bird.add("body", polished(body, 0.45), (0, 0.8, 0), "root")
    add_head(bird, tier)
    add_wings(bird, flaming_wing(by_tier(tier, 0.72, 0.8, 0.88), by_tier(tier, 5, 6, 6), by_tier(tier, 1, 1, 1.3)), Vec(0.1, 0.88, -0.02))
    add_train(bird, by_tier(tier, 3, 4, 5), by_tier(tier, 0.66, 0.74, 0.82))
    leg = tube(
        [(0.08, 0.68, 0, 0.07), (0.09, 0.56, 0.02, 0.025, AMBER), (0.09, 0.48, 0.05, 0.022)], TEAM_SHADE, 4
    ) + talons((0.09, 0.485, 0.04), 0.055, AMBER)
    bird.add_pair("leg", leg, (0.08, 0.66, 0), "body")
    bird.animate(lean=16)
    idle = next(clip for clip in bird.clips if clip.name == "Idle")
    idle.rotate("tail", x=-24, y=18)
    return bird


for tier in TIERS:
    build(tier).save(f"phoenix_{tier}")
