"""The super boss: an old, armoured, many-horned dragon, saved small because the game shows it five times as large."""

from figures import gear, wyrm
from figures.figure import rotate_pair
from figures.flyer import Flyer, add_wings, beat
from figures.parts import *
from kit import *

OBSIDIAN = rgb("#3B3557")
EMBER = glow(FLAME)
SINK = 0.24  # it hangs lower than the other dragons: its height is multiplied too


class Boss(Flyer):
    """Always faces the camera above it, so it rears back and fans its wings upright."""

    def _beat(self, clip, period, tilt, *stroke):
        beat(clip, period, 88, 14, 10)
        rotate_pair(clip, "wing", y=wave(16, period, 0.25, 4))
        clip.rotate("body", x=-12).rotate("head", x=-6).rotate("tail", x=24)


def great_horn():
    path = [
        (0.11, 0.1, -0.03, 0.075),
        (0.23, 0.14, -0.08, 0.072, GOLD),
        (0.29, 0.19, -0.085, 0.068, BONE),
        (0.36, 0.28, -0.07, 0.055),
        (0.37, 0.41, 0, 0.035),
        (0.3, 0.52, 0.08, 0),
    ]
    return polished(tube(path, BONE.shade(0.9), 8), 0.4)


def build():
    boss = wyrm.dragon_body(1.32, sides=14, rig=Boss)
    wear = wyrm.add_head(boss, (0, 1.2, 0.15), 1.15, snout=1.2, eye=FLAME, slant=0.5, sides=16)
    teeth = merge(spike((0.105, -0.085, z), (0.11, -0.145, z), 0.02, WHITE) for z in (0.16, 0.21, 0.26))
    frill = merge(spike((0.16, y, -0.03), (0.36, y * 2.2, -0.14), 0.05, OBSIDIAN, 5) for y in (0.02, -0.04, -0.1))
    diadem = fan(pillow([(0, 0), (0.045, 0.1), (0, 0.2), (-0.045, 0.1)], 0.05, GOLD), (-32, 0, 32)) + gem(
        0.042, EMBER
    ).move(0, 0.07, 0.025)
    wear(
        (great_horn() + teeth + frill).pair(),
        diadem.rotate(x=-28).move(0, 0.12, 0.13),
        crest([(0.17, -0.08, 25), (0.08, -0.18, 65)], 0.12, OBSIDIAN),
        tube([(0, -0.01, 0.29, 0.042), (0, 0.07, 0.32, 0.028), (0, 0.14, 0.3, 0)], BONE, 6),
    )
    boss.attach(
        "jaw",
        spike((0.09, 1.04, 0.46), (0.15, 1.17, 0.52), 0.028, WHITE, 5).pair(),
        spike((0, 1.02, 0.33), (0, 0.92, 0.37), 0.05, OBSIDIAN, 5),
    )

    add_wings(boss, wyrm.bat_wing(0.92, FLAME.mix(FIRE, 0.35), BONE, OBSIDIAN), Vec(0.18, 0.98, -0.12))
    wyrm.add_crest(boss, 0.2, OBSIDIAN)
    wyrm.tip_tail(
        boss,
        (sphere(0.1, OBSIDIAN) + fan(spike((0, 0.07, 0), (0, 0.22, 0), 0.045, BONE, 5), (-100, -50, 0, 50, 100))).move(
            y=0.06
        ),
    )
    armour = gear.pauldron(0.16, GOLD, OBSIDIAN, 10) + spike((0.07, 0.06, 0), (0.2, 0.2, 0.03), 0.045, BONE, 6)
    plate = pillow([(0, -0.17), (0.19, -0.02), (0.15, 0.09), (-0.15, 0.09), (-0.19, -0.02)], 0.12, OBSIDIAN)
    plate += pillow(star_outline(0.11, 0.06, 4), 0.1, GOLD).move(z=0.04) + gem(0.05, EMBER).move(z=0.08)
    boss.attach("body", armour.move(0.22, 0.91, 0.06).pair(), plate.move(0, 0.81, 0.27))
    for node in boss.nodes.values():
        if node.parent:
            node.mesh, node.pivot = node.mesh.move(y=-SINK), node.pivot - (0, SINK, 0)
    boss.animate(lean=4)
    return boss


build().save("super_boss", 0.54)
