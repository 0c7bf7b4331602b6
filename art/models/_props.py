"""Scenery. Every prop stands on the origin; those with a front face -Z, towards the camera."""

import math
import random

from _masonry import *
from kit import *

STRAW = rgb("#F4C952")


def lumpy(mesh, amount, seed):
    dice = random.Random(seed)
    shifts = {}

    def shifted(point):
        key = tuple(round(value, 4) for value in point)
        return point + shifts.setdefault(key, [dice.uniform(-amount, amount) for _ in range(3)])

    return mesh.warp(shifted).flat()


def _sunlit(mesh, color, sunny=rgb("#F4FF8A")):
    """Dark and cool underneath, warm on top."""
    return mesh.gradient(color.shade(0.86), color.shade(1.12).mix(sunny, 0.3))


def _puff(radius, sides=7):
    return lathe([(radius * 0.6, -radius * 0.7), (radius, -radius * 0.15), (radius * 0.78, radius * 0.52),
                  (0, radius * 0.88)], sides=sides, crease=180)


# Plants

def leafy_tree(color, fruit=None):
    crown_ = _puff(0.58).move(y=1.2) + _puff(0.4, 6).move(0.4, 0.88, 0.12) + _puff(0.42, 6).move(-0.3, 0.86, -0.28)
    tree = cylinder(0.15, 0.8, WOOD_DARK, 5, top=0.09, caps=False) + _sunlit(crown_, color)
    if fruit:
        tree += merge(sphere(0.075, fruit, 4, 2).move(0.5 - 0.14 * (i % 2), 1.32 + 0.22 * (i % 2)).rotate(y=i * 77)
                      for i in range(5))
    return tree


def distant_tree(color):
    return cylinder(0.13, 0.5, WOOD_DARK, 3, caps=False) + _sunlit(_puff(0.66, 6).scale(1, 1.1, 1).move(y=0.85), color)


def pine(color, snow=None, tiers=3):
    tree = cylinder(0.11, 0.35, WOOD_DARK, 4, caps=False)
    for tier in range(tiers):
        radius, height = 0.62 - 0.42 * tier / tiers, 0.5 + 0.75 / tiers
        if snow:
            boughs = lathe([(radius, 0, color), (radius * 0.74, height * 0.26, snow), (0, height)], sides=6, crease=0)
        else:
            boughs = _sunlit(cone(radius, height, sides=7).flat(), color.shade(1 + 0.08 * tier))
        tree += boughs.rotate(y=tier * 27).move(y=0.25 + 1.2 * tier / tiers)
    return tree


def bush(color, blossom=None):
    mesh = _sunlit(_puff(0.3, 6).move(y=0.18) + _puff(0.21, 5).move(0.27, 0.12, 0.08), color)
    if blossom:
        mesh += merge(disc(0.055, blossom, 5).rotate(z=-35).move(0.18, 0.385).rotate(y=i * 95) for i in range(4))
    return mesh


def palm():
    path = [(0.3 * t * t, 1.5 * t, 0, 0.12 - 0.05 * t, WOOD.shade(1 - 0.18 * (i % 2)))
            for i, t in enumerate((0, 0.25, 0.5, 0.75, 1))]
    spine = ((0, 0, 0.03), (0.35, 0.2, 0.17), (0.68, 0.12, 0.15), (0.95, -0.2, 0))
    frond = loft([[Vec(x, y - w * 0.5, w), Vec(x, y, 0), Vec(x, y - w * 0.5, -w)] for x, y, w in spine[::-1]],
                 closed=False, crease=0).gradient(LEAF.shade(0.8), GRASS, axis=0)
    return tube(path) + (frond.around(7) + sphere(0.11, WOOD_DARK, 5, 3)).move(0.3, 1.5)


def cactus():
    def arm(y, reach):
        return tube([(0, y, 0, 0.08), (reach, y + 0.04, 0, 0.085), (reach * 1.1, y + 0.32, 0, 0.085),
                     (reach * 1.1, y + 0.4, 0, 0)])

    stem = lathe([(0.13, 0), (0.15, 0.8), (0.1, 0.95), (0, 1)], sides=6)
    return _sunlit(stem + arm(0.3, 0.29) + arm(0.46, -0.28), rgb("#3FAE5E")) + \
        disc(0.07, rgb("#FF7FB6"), 5).move(y=1.01)


def barrel_cactus():
    return _sunlit(_puff(0.2, 7).flat().move(y=0.14), rgb("#4DB56A")) + disc(0.07, FLAME, 5).move(y=0.32)


def bamboo():
    def cane(height):
        leaves = merge(pillow([(0, 0), (0.16, -0.06), (0.42, 0), (0.16, 0.06)], 0.001, GRASS.shade(0.8 + 0.1 * i))
                       .keep(lambda c, n: n.z > 0).rotate(x=-90).rotate(z=15, y=i * 130 + height * 200)
                       .move(y=height - 0.22 * i) for i in range(3))
        return leaves + lathe([(0.045, height * i / 3, LEAF.lighten(0.22 * (i % 2))) for i in range(4)], sides=3)

    return merge(cane(height).rotate(z=-6).move(0.13).rotate(y=120 * i) for i, height in enumerate((1.7, 1.3, 1.0)))


def dead_tree(color):
    return (tube([(0, 0, 0, 0.15), (0.05, 0.5, 0, 0.09), (-0.08, 0.9, 0.05, 0.06), (0.04, 1.35, 0, 0)], color, 4) +
            tube([(0.04, 0.45, 0, 0.07), (0.36, 0.7, 0.08, 0.05), (0.42, 1.08, 0, 0)], color, 3) +
            tube([(-0.04, 0.7, 0, 0.06), (-0.34, 0.85, -0.14, 0.04), (-0.48, 1.15, -0.1, 0)], color, 3)).occlude()


def mushroom(cap, spots=CREAM):
    dots = merge(disc(0.035, spots, 4).rotate(z=-24).move(0.085, 0.285).rotate(y=i * 120) for i in range(3))
    return cylinder(0.06, 0.18, CREAM, 4, caps=False) + dots + lathe([(0.2, 0.15), (0.15, 0.25), (0, 0.31)], cap, 7)


def flowers(petals):
    """A clump of three big blooms over leaves."""
    leaves = sheet(star_outline(0.28, 0.12, 6), LEAF).rotate(x=-90).move(y=0.05)
    return leaves + daisy(petals).scale(1.35).rotate(z=-18).move(0.12, 0.17).around(3)


def tuft(color, height=0.26):
    blade = polygon([(-0.05, 0, 0), (0.05, 0, 0), (0, height, -height * 0.6)]).gradient(color.shade(0.8), color)
    return blade.around(5).map(lambda v: v._replace(normal=Vec(0, 1, 0)))


# Stone

def rock(color, seed, cap=None):
    mesh = lumpy(lathe([(0.36, -0.08), (0.4, 0.16), (0.25, 0.38), (0, 0.43)], sides=6), 0.06, seed).scale(1.1, 1, 0.85)
    mesh = mesh.gradient(color.shade(0.72), color.lighten(0.15))
    return mesh.paint_faces(lambda c, n: cap if c.y > 0.3 else None)


def mesa(color, seed):
    rows = [(0.8, -0.05, color.shade(0.8)), (0.68, 0.38, color.lighten(0.25)), (0.66, 0.56, color.shade(0.92)),
            (0.54, 0.95, color), (0.56, 1.15, color.lighten(0.3)), (0, 1.2)]
    return lumpy(lathe(rows, sides=6), 0.06, seed)


def hill(color, top):
    return lathe([(1, 0), (0.72, 0.45), (0.38, 0.78), (0, 0.86)], sides=8).gradient(color, top)


def peak(color, top):
    return lumpy(lathe([(1, 0, color), (0.45, 0.6, top), (0, 1.05)], sides=7), 0.07, 3)


def basalt(color, top):
    def column(radius, height):
        return lathe([(radius, 0, color), (radius, height, top), (0, height)], sides=5, crease=0)

    return (column(0.27, 0.95) + column(0.23, 0.6).move(0.38, 0, 0.12) + column(0.21, 0.36).move(0.05, 0, -0.4)).occlude()


def crystals(color):
    shard = lathe([(0.09, 0), (0.15, 0.55), (0, 0.82)], sides=4, crease=0)
    cluster = shard + shard.scale(0.68).rotate(z=-32).move(0.1) + shard.scale(0.52).rotate(z=34, y=40).move(-0.1)
    return cluster.tint(lambda p, n, c: glow(color.shade(0.8 + 0.2 * n.x).lighten(clamp(p.y * 0.3 + n.y * 0.4))))


def pillar(color, height):
    return (block(0.56, 0.16, 0.56, color.shade(0.85)) + cylinder(0.2, height, color, 8, caps=False).flat() +
            block(0.5, 0.13, 0.5, color.lighten(0.12)).move(y=height)).occlude()


def flame(color=FIRE, core=FLAME):
    tongue = lathe([(0.1, 0), (0.17, 0.14), (0.07, 0.34), (0, 0.52)], sides=5)
    return (tongue + tongue.scale(0.6).rotate(z=-24).move(0.08).around(3)).gradient(glow(core), glow(color))


def brazier(stone, height=0.6, fire=flame()):
    bowl = lathe([(0.14, 0, IRON), (0.29, 0.16, GOLD_DARK), (0.23, 0.17, INK), (0, 0.12)], sides=6)
    return pillar(stone, height) + bowl.move(y=height + 0.13) + fire.move(y=height + 0.25)


def pyramid(color):
    steps = merge(block(2 - 0.36 * i, 0.27, 2 - 0.36 * i, color.shade(0.88 + 0.03 * i), 0.94).move(y=0.27 * i)
                  for i in range(5))
    return steps + cone(0.36, 0.36, GOLD, 4).flat().move(y=1.35) + block(0.3, 0.42, 0.3, PANE).move(z=-0.87)


def obelisk(color):
    marks = merge(panel(0.1, 0.1, rgb("#25B5B0")).move(y=0.45 + 0.22 * i, z=0.17 - 0.008 * i) for i in range(4))
    return (block(0.55, 0.2, 0.55, color.shade(0.85)) + block(0.36, 1.4, 0.36, color, 0.68) + marks.around(4) +
            cone(0.175, 0.24, GOLD, 4).flat().move(y=1.4))


def ribcage():
    rib = tube([(0.42, 0, 0, 0.055), (0.42, 0.32, 0, 0.05), (0.24, 0.58, 0, 0.04), (0.05, 0.64, 0, 0)], BONE, 4).pair()
    return merge(rib.scale(size).move(z=0.3 * i - 0.45) for i, size in enumerate((0.85, 1, 0.92, 0.7)))


def skull():
    horn = tube([(0.14, 0.2, 0.05, 0.06), (0.36, 0.24, 0.08, 0.05), (0.42, 0.46, 0, 0)], CREAM, 4)
    eye = disc(0.055, INK, 5).rotate(x=-45, z=-20).move(0.09, 0.27, -0.135)
    return _puff(0.21, 6).paint(BONE).move(y=0.14) + block(0.2, 0.15, 0.3, BONE, 0.8).move(z=-0.23) + (horn + eye).pair()


def gold_heap():
    dice = random.Random(1)
    heap = lumpy(lathe([(0.55, -0.03), (0.32, 0.2), (0, 0.36)], sides=7), 0.04, 2).gradient(GOLD_DARK, GOLD)
    coin = disc(0.085, GOLD_DARK.shade(0.85), 6) + disc(0.068, glow(FLAME), 6).move(y=0.008)
    coins = merge(coin.rotate(z=dice.uniform(-35, -15)).move(r, 0.43 - 0.62 * r).rotate(y=137 * i)
                  for i, r in enumerate((0.08, 0.17, 0.24, 0.3, 0.35, 0.4, 0.44, 0.48, 0.54, 0.6)))
    sword = block(0.09, 0.34, 0.03, STEEL) + block(0.28, 0.05, 0.06, IRON).move(y=0.34)
    sword += block(0.05, 0.14, 0.05, LEATHER).move(y=0.39)
    jewel = sphere(0.09, rgb("#FF5FB0"), 4, 2).flat()
    return heap + coins + sword.rotate(x=20, z=-22).move(0.05, 0.26, 0.05) + jewel.move(0.1, 0.22, -0.3).around(2)


# Things that people made

def fence(length, color=WOOD_LIGHT, cap=None):
    """Runs along Z."""
    count = round(length / 0.7)
    post = block(0.12, 0.46, 0.12, color.shade(0.88)).paint_faces(lambda c, n: cap if n.y > 0.5 else None)
    rails = merge(block(0.06, 0.07, length, color).move(y=y) for y in (0.14, 0.31))
    return rails + merge(post.move(z=length * (i / count - 0.5)) for i in range(count + 1))


def barrel():
    return lathe([(0.17, 0, WOOD), (0.21, 0.13, IRON), (0.215, 0.18, WOOD), (0.215, 0.3, IRON), (0.205, 0.35, WOOD),
                  (0.17, 0.46, WOOD_LIGHT), (0, 0.45)], sides=7)


def crate():
    face = panel(0.3, 0.3, WOOD.shade(0.85)).move(z=0.205) + panel(0.4, 0.06, WOOD_LIGHT).rotate(z=45).move(z=0.21)
    return block(0.4, 0.4, 0.4, WOOD_LIGHT) + (face.around(4) + face.rotate(x=-90)).move(y=0.2)


def haystack():
    return lathe([(0.4, 0), (0.42, 0.25), (0.27, 0.55), (0, 0.72)], sides=7).gradient(GOLD_DARK, STRAW.lighten(0.2))


def tent(color):
    def stripes(center, normal):
        return color if int(math.atan2(normal.x, normal.z) / math.tau * 10 + 10.5) % 2 else CREAM

    canvas = lathe([(0.62, 0), (0.56, 0.48), (0.66, 0.46), (0.25, 0.82), (0, 1.12)], sides=10, crease=0)
    door = sheet([(-0.17, 0), (0.17, 0), (0, 0.44)], PANE).rotate(x=-7).move(z=0.6).rotate(y=180)
    return canvas.paint_faces(stripes).occlude(0.8) + door + flagpole(0.36, color, 0.32).move(y=1.08)


def cottage(roof, walls=CREAM, pane=PANE):
    front = sheet(arch_outline(0.3, 0.5, 4), WOOD_DARK).move(z=0.01) + window(0.17, 0.22, WOOD, pane).move(0.42, 0.26).pair()
    posts = block(0.1, 0.75, 0.1, WOOD_DARK).move(0.63, 0, 0.47).pair().around(2)
    return (block(1.3, 0.75, 1, walls).occlude(0.8) + front.move(z=0.5).around(2) + posts +
            gable_roof(1.55, 1.3, 0.6, roof, walls).move(y=0.7) + block(0.2, 0.55, 0.2, STONE_DARK).move(0.4, 0.9, 0.2))


def windmill():
    sail = (panel(0.06, 1.05, WOOD_DARK).move(y=0.52, z=0.01) + panel(0.3, 0.75, CREAM).move(0.16, 0.66)).two_sided()
    sails = merge(sail.rotate(z=25 + 90 * i) for i in range(4)) + sphere(0.1, WOOD, 5, 3)
    front = sails.rotate(x=-18).move(0, 1.45, 0.62) + sheet(arch_outline(0.28, 0.45, 4), WOOD_DARK).rotate(x=-7).move(z=0.57)
    body = lathe([(0.6, 0, STONE), (0.56, 0.3, CREAM), (0.42, 1.4)], sides=8, crease=0)
    return body + tiled_cone(0.55, 0.6, rgb("#E8923A"), 8, 2).move(y=1.38) + front.rotate(y=180)


def pagoda(storeys, roof=rgb("#1FA58A")):
    eaves = lathe([(1.0, 0.06, GOLD), (0.93, 0.04, roof), (0.66, 0.16, roof.lighten(0.12)), (0, 0.52)], sides=4, crease=0)
    eaves += cone(0.06, 0.22, GOLD, 3).rotate(z=-40).move(0.94, 0.03).rotate(y=45).around(4)
    room = block(0.85, 0.55, 0.85, CREAM) + block(0.1, 0.55, 0.1, rgb("#C8482E")).move(0.41, 0, 0.41).around(4)
    room += sheet(arch_outline(0.26, 0.36, 4), PANE).move(z=0.43).around(4)
    levels = merge((room + eaves.move(y=0.48)).scale(1 - 0.16 * i).move(y=0.12 + 0.66 * i - 0.04 * i * i)
                   for i in range(storeys))
    return block(1.2, 0.12, 1.2, STONE) + levels + cone(0.06, 0.4, GOLD, 4).move(y=levels.bounds()[1].y - 0.08)


def lantern_post():
    return (block(0.08, 1.1, 0.08, WOOD_DARK) + block(0.62, 0.06, 0.07, WOOD_DARK).move(y=1.0) +
            paper_lantern(0.14).move(0.26, 0.85).pair())


def snowman():
    body = sphere(0.3, SNOW, 8, 4).move(y=0.24) + sphere(0.21, SNOW, 8, 4).move(y=0.64)
    face = cone(0.04, 0.2, FIRE, 4).rotate(x=-90).move(0, 0.66, -0.18) + sphere(0.03, INK, 4, 2).move(0.08, 0.73, -0.16).pair()
    hat = lathe([(0.19, 0), (0.12, 0.02), (0.13, 0.2), (0, 0.2)], IRON, 7).rotate(x=14).move(0, 0.79, 0.05)
    arms = tube([(0.22, 0.38, 0, 0.025), (0.52, 0.6, 0, 0.015)], WOOD_DARK, 3).pair()
    return body + face + hat + arms + torus(0.17, 0.05, rgb("#FFB02E"), 7, 3).move(y=0.5)


def bridge(length):
    """Spans along Z."""
    return merge(block(1.1, 0.08, length / 7 - 0.03, WOOD_LIGHT.shade(1 - 0.1 * (i % 2))).move(z=(i - 3) * length / 7)
                 for i in range(7)) + fence(length, WOOD).move(0.52).pair()


# Flat details, for the field itself

def daisy(petals, heart=GOLD):
    return sheet(star_outline(0.085, 0.05), petals).rotate(x=-90) + disc(0.03, heart, 4).move(y=0.004)


def pebble(color):
    return lathe([(0.1, 0, color.shade(0.88)), (0, 0.035)], sides=5, crease=0).scale(1.3, 1, 0.9)


def flagstone(color, size=0.2):
    return lumpy(disc(size, color, 6), size * 0.15, 5).warp(lambda p: (p.x * 1.15, 0, p.z)).flat()


def crack(color):
    outline = [(-0.5, 0), (-0.2, 0.07), (0.02, -0.08), (0.22, 0.02), (0.5, -0.06), (0.22, 0.08), (0.04, 0), (0.0, 0.28),
               (-0.03, 0.02), (-0.2, 0.13)]
    return sheet(outline, color).rotate(x=-90)


def streak(color):
    """A thin crescent: a ripple in sand, snow or water."""
    return sheet([(-0.4, 0), (-0.14, 0.05), (0.14, 0.05), (0.4, 0), (0.15, 0.11), (-0.15, 0.11)], color).rotate(x=-90)
