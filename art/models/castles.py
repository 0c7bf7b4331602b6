"""Both castles, their ruins and the regional flags. The turret row in assets/data/places.json stands on the rampart."""

import math
import random
from typing import NamedTuple

from _masonry import *
from _props import barrel, crate, haystack
from kit import *

RAMPART = 1.2
TOWER_X, TOWER_Z = 2.2, -0.5
KEEP_Z = -1.78


class Livery(NamedTuple):
    stone: Color
    trim: Color
    roof: Color
    yard: Color
    spiked: bool


ALLY = Livery(rgb("#FFF3DA"), rgb("#DCC4A4"), ALLY_BLUE, DIRT, spiked=False)
ENEMY = Livery(rgb("#BDB2BE"), rgb("#80748E"), ENEMY_RED, IRON, spiked=True)


def bricks(width, height, livery, seed):
    """A few odd-coloured stones on a wall that stands on the origin and faces +Z."""
    dice, stones = random.Random(seed), []
    for row in range(int(height / 0.19)):
        for column in range(int(width / 0.34) - row % 2):
            if dice.random() < 0.42:
                color = livery.stone.mix(livery.trim, dice.uniform(0.3, 0.8))
                stones.append(panel(0.29, 0.14, color).move(
                    (column + 0.5 + row % 2 / 2) * 0.34 - width / 2, (row + 0.6) * 0.19, 0.008))
    return merge(stones)


def merlon(livery):
    tooth = block(0.24, 0.2, 0.15, livery.stone.lighten(0.15))
    return tooth + cone(0.07, 0.15, BONE, 4).move(y=0.2) if livery.spiked else tooth


def wall(length, height, depth, livery, seed):
    """A stretch of wall along X with a paved walk, battlemented on its +Z side."""
    body = block(length, height - 0.14, depth, livery.stone).keep(lambda c, n: n.y < 0.5)
    body += bricks(length, height - 0.2, livery, seed).move(z=depth / 2).around(2)
    body += block(length + 0.06, 0.16, depth + 0.1, livery.trim)
    body += block(length + 0.06, 0.14, depth + 0.1, livery.trim).move(y=height - 0.14)
    count = round(length / 0.42)
    return body + merge(merlon(livery).move((i + 0.5) * length / count - length / 2, height, depth / 2 - 0.02)
                        for i in range(count))


def tower(radius, height, roof_height, livery):
    shaft = lathe([(radius * 1.14, 0, livery.trim), (radius * 1.1, 0.22), (radius, 0.26, livery.stone),
                   (radius * 0.94, height - 0.3, livery.trim), (radius * 1.1, height - 0.2, livery.stone),
                   (radius * 1.1, height)], sides=10, crease=40)
    slits = window(0.13, 0.26, livery.trim).move(y=height - 0.72, z=radius * 0.93).around(2)
    stones = merge(panel(0.2, 0.12, livery.stone.mix(livery.trim, 0.6)).move(y=0.36 + i * 0.37 % (height - 0.8),
                                                                             z=radius * 0.96).rotate(y=36 * i)
                   for i in (1, 2, 3, 4, 6, 7, 8, 9))
    roof = tiled_cone(radius * 1.16, roof_height, livery.roof) + sphere(0.07, GOLD, 6, 3).move(y=roof_height)
    if livery.spiked:
        roof += tube([(radius * 0.8, 0.12, 0, 0.07), (radius * 1.15, 0.26, 0, 0.05), (radius * 1.2, 0.48, 0, 0)],
                     BONE, 4).rotate(y=45).around(4)
    return shaft + slits + stones + roof.move(y=height)


def gate(livery):
    surround = extrude(arch_outline(1.16, 1.04, 8), 0.2, livery.trim.lighten(0.2), livery.trim).keep(
        lambda c, n: n.z > -0.5 and n.y > -0.9)
    doors = sheet(arch_outline(0.9, 0.91, 8), PANE).move(z=0.105)
    for index, x in enumerate((-0.33, -0.11, 0.11, 0.33)):
        edges = [(edge, 0.44 + math.sqrt(max(0, 0.43 ** 2 - edge ** 2))) for edge in (x + 0.1, x, x - 0.1)]
        doors += sheet([(x - 0.1, 0), (x + 0.1, 0)] + edges, WOOD.shade(1 - 0.1 * (index % 2))).move(z=0.112)
    doors += merge(panel(0.84, 0.06, IRON).move(y=y, z=0.12) for y in (0.18, 0.52))
    doors += sheet(star_outline(0.05, 0.05, 3), GOLD).move(0.1, 0.35, 0.12).pair()
    shield = [(-0.17, 0.15), (-0.17, -0.04), (0, -0.2), (0.17, -0.04), (0.17, 0.15)]
    arms = extrude(shield, 0.06, livery.roof, GOLD) + sheet(star_outline(0.12, 0.055), GOLD).move(z=0.035)
    return surround + doors + arms.move(y=1.12, z=0.13)


def keep(livery):
    face = bricks(1.7, 1.3, livery, 5) + window(0.17, 0.28, livery.trim).move(0.52, 1.3, 0.005).pair()
    face += banner(0.36, 0.62, livery.roof).move(y=1.66, z=0.03)
    hall = block(1.8, 1.75, 1.05, livery.stone) + block(1.9, 0.18, 1.15, livery.trim) + face.move(z=0.525).around(2)
    hall += gable_roof(1.98, 1.16, 0.52, livery.roof, livery.stone, 4, 8).move(y=1.72)
    dormer = block(0.3, 0.26, 0.3, livery.stone) + window(0.1, 0.14, GOLD).move(y=0.07, z=0.15)
    dormer += gable_roof(0.4, 0.42, 0.18, livery.roof.lighten(0.15), livery.stone, 1, 1).rotate(y=90).move(y=0.24)
    hall += dormer.move(0.56, 1.78, 0.36).pair().around(2)
    lookout = cylinder(0.24, 0.3, livery.stone, 8, caps=False) + tiled_cone(0.32, 0.34, livery.roof, 8, 2).move(y=0.28)
    return hall + lookout.move(y=2.02) + sphere(0.06, GOLD, 6, 3).move(y=2.64)


def castle(livery):
    front = wall(3.6, RAMPART, 0.98, livery, 1).move(z=-0.51)
    paving = merge(panel(0.4, 0.36, livery.stone.shade(0.94 - 0.06 * ((i + j) % 2))).rotate(x=-90).move(
        (i - 3.5) * 0.43, RAMPART + 0.006, -0.38 - j * 0.39) for i in range(8) for j in range(2))
    side = wall(1.1, 0.85, 0.3, livery, 2).rotate(y=90).move(TOWER_X + 0.1, 0, -1.4)
    side += wall(1.1, 0.85, 0.3, livery, 3).rotate(y=180).move(1.42, 0, -2.1)
    side += tower(0.5, 1.5, 0.78, livery).move(TOWER_X, 0, TOWER_Z) + tower(0.36, 1.15, 0.6, livery).move(2.28, 0, -2.0)
    side += banner(0.36, 0.68, livery.roof).move(1.12, 1.04, 0.04)
    yard = block(4.4, 0.3, 1.2, livery.yard).move(z=-1.5).keep(lambda c, n: n.y > 0.5)
    yard += merge(prop.move(x, 0.3, z) for prop, x, z in (
        (barrel(), 1.75, -1.4), (barrel().scale(0.85), 1.35, -1.55), (crate().rotate(y=20), -1.7, -1.45),
        (haystack().scale(0.6), -1.2, -1.5)))
    flags = merge(flagpole(0.42, livery.roof, 0.48).move(x, 2.23, TOWER_Z) for x in (-TOWER_X, TOWER_X))
    whole = front + paving + side.pair() + yard + gate(livery) + keep(livery).move(z=KEEP_Z) + flags
    return whole.occlude(0.84, 0, 0.9)


def broken_tower(radius, height, livery, dice):
    tops = [height * dice.uniform(0.5, 1) for _ in range(10)]

    def ring(size, heights):
        return [Vec(size * math.sin(math.tau * i / 10), y, size * math.cos(math.tau * i / 10))
                for i, y in enumerate(heights)]

    rings = [ring(radius * 1.12, [0] * 10), ring(radius, tops), ring(radius * 0.68, tops), ring(0.01, [0.1] * 10)]
    return loft(rings, [livery.stone, livery.trim, livery.trim.shade(0.5)], caps=False, crease=0)


def broken_wall(length, height, livery, dice):
    count = round(length / 0.3)
    return merge(block(0.3, height * dice.uniform(0.3, 1), 0.36, livery.stone.mix(livery.trim, dice.random() * 0.7))
                 .move((i + 0.5) * 0.3 - length / 2) for i in range(count))


def ruins(livery):
    dice = random.Random(4)
    ash = livery.trim.mix(DIRT, 0.45).shade(0.85)
    parts = [lathe([(1, 0), (0.75, 0.14), (0, 0.24)], ash, 12, 0).scale(2.75, 1, 1.3).move(z=-1.15),
             broken_wall(1.8, 1.0, livery, dice).move(z=-2.1)]
    for side in (-1, 1):
        parts += [broken_tower(0.5, 1.15, livery, dice).move(side * TOWER_X, 0, TOWER_Z),
                  broken_tower(0.36, 0.7, livery, dice).move(side * 2.28, 0, -2.0),
                  broken_wall(1.2, 0.75, livery, dice).move(side * 1.15, 0, -0.2)]
    for index in range(46):
        size = dice.uniform(0.16, 0.36)
        color = livery.roof if index % 6 == 0 else livery.stone.mix(livery.trim, dice.random())
        piece = box(size * 1.4, size * (0.25 if index % 6 == 0 else 0.8), size, color)
        parts.append(piece.rotate(*(dice.uniform(-35, 35) for _ in range(3))).move(
            dice.uniform(-2.3, 2.3), dice.uniform(0.1, 0.26), dice.uniform(-2.2, 0.1)))
    parts += [box(0.13, 0.09, 1.0, WOOD_DARK).rotate(x=-22, y=yaw).move(x, 0.36, z)
              for x, z, yaw in ((0.1, -0.4, 25), (-0.5, -1.3, -60), (1.5, -1.6, 110))]
    parts += [tiled_cone(0.56, 0.78, livery.roof.shade(0.85)).rotate(x=18, z=-32).move(-1.2, 0.25, -1.2),
              flagpole(1.2, WHITE, 0.6).rotate(z=-14).move(0.6, 0.15, -1.1)]
    return merge(parts).occlude(0.8, 0, 0.5)


def regional_flags():
    """Tall flame-edged standards and paper lanterns; gold, so that they suit either side."""
    edge = [(0.5 - 0.1 * (i % 2), -i * 0.1) for i in range(9)]
    cloth = sheet([(0, 0)] + edge + [(0, -0.8)], FIRE) + panel(0.33, 0.7, GOLD).move(0.17, -0.38, 0.008)
    cloth += sheet(star_outline(0.12, 0.12, 4), rgb("#1FA58A")).move(0.18, -0.34, 0.016)
    standard = cylinder(0.028, 1.7, WOOD_DARK, 5) + cone(0.06, 0.16, GOLD, 4).move(y=1.7)
    standard += (cloth + cloth.scale(1, 1, -1)).rotate(x=-8).move(0.02, 1.66)
    lanterns = paper_lantern(0.13).move(0.74, 0.92, 0.17) + paper_lantern(0.13).move(1.5, 0.92, 0.17)
    return (standard.move(1.2, 0.82, -1.5) + lanterns).pair()


for name, colors in (("ally", ALLY), ("enemy", ENEMY)):
    Model(castle(colors)).save(f"castles/{name}")
    Model(ruins(colors)).save(f"castles/{name}_ruins")
Model(regional_flags()).save("castles/regional_flags")
