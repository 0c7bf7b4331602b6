"""Headgear, armour and arms for the human kinds. Headgear is centred on the head, a weapon on its grip."""

import math

from figures.parts import TEAM, TEAM_DARK, TEAM_SHADE, feather, gem
from kit import *

HEAD_RADIUS = 0.215

# How far down headgear reaches, as latitudes from the forehead round to the nape.
CAP = (30, 24, 2, -22, -30)
HELMET = (29, 22, -28, -40, -42)
HOOD = (36, 18, -42, -58, -60)


def shell(edge, rows):
    """Headgear that follows the head. A row is (0 at the edge to 1 at the top, radius in heads, colour from there)."""
    def ring(rise, radius):
        points = []
        for i, lowest in enumerate(edge + edge[::-1]):
            around, up = math.tau * (i + 0.5) / 10, math.radians(lerp(lowest, 90, rise))
            flat = round(math.cos(up), 9)
            points.append(Vec(flat * math.sin(around) * 1.04, math.sin(up) * 0.96, flat * math.cos(around)) * (radius * HEAD_RADIUS))
        return points

    return loft([ring(row[0], row[1]) for row in rows], [row[2] for row in rows[:-1]], caps=False, crease=62)


def helmet(edge, rim, color=TEAM, peak=1.14):
    """A dome with a raised rim."""
    return shell(edge, [(-0.02, 0.92, rim), (0.02, 1.19, rim), (0.2, 1.15, color), (0.58, 1.16, color), (1, peak)])


def hat():
    """The mark of the second level in a tier: a little feathered hat."""
    felt = lathe([(0.16, 0.012), (0.09, 0.02, GOLD), (0.092, 0.055, TEAM), (0.1, 0.14), (0, 0.15)], TEAM_SHADE, 6, 70)
    underside = disc(0.16, TEAM_DARK, 6).inside_out().move(y=0.012)
    return felt + underside + feather(0.22, 0.04, WHITE, pointed=True).rotate(z=-24).move(0.08, 0.02)


def coronet():
    """The mark of the third level in a tier: a five-pointed crown."""
    def ring(height, radius):
        return [Vec(0, height(i), radius(i)) for i in range(10)]

    def spun(points):
        return [Vec(p.z * math.sin(math.tau * i / 10), p.y, p.z * math.cos(math.tau * i / 10)) for i, p in enumerate(points)]

    rings = [spun(ring(lambda i: -0.02, lambda i: 0.105)),
             spun(ring(lambda i: 0.075 if i % 2 else 0.16, lambda i: 0.125 if i % 2 else 0.155))]
    band = loft(rings, caps=False, crease=80).gradient(crown(0.82), crown())
    return band + band.inside_out().paint(crown(0.8)) + gem(0.03).rotate(x=14).move(0, 0.05, 0.127)


def tunic(color=TEAM, belt=LEATHER_DARK, chest=None, girth=1.0):
    rows = [(0.17, 0.13), (0.145, 0.23, belt), (0.15, 0.28, chest or color), (0.155, 0.38), (0.08, 0.48)]
    buckle = polygon([(-0.034, 0.222, 0.126), (0.034, 0.222, 0.126), (0.034, 0.288, 0.131), (-0.034, 0.288, 0.131)], GOLD)
    return (lathe(rows, color.shade(0.88), 8).scale(1, 1, 0.88) + buckle).scale(girth, 1, girth)


def robe(hem, sash=GOLD):
    return lathe([(0.21, 0.05), (0.195, 0.1, TEAM), (0.145, 0.27, sash), (0.145, 0.31, TEAM), (0.1, 0.48)], hem, 8)


def pauldron(size, color):
    """For the left shoulder, centred on the joint."""
    return lathe([(size, -0.25 * size), (size * 0.75, size * 0.45), (0, size * 0.75)], color, 6, 80).rotate(z=-32).move(0.035, 0.0)


def cape(length, width, hem=None):
    """Hangs from the origin, behind the neck."""
    def row(drop, half, back):
        return [Vec(half * x, -drop * length, -back - depth) for x, depth in ((1, -0.05), (0.4, 0.02), (-0.4, 0.02), (-1, -0.05))]

    rows = [row(1, width, 0.17), row(0.82, width * 0.94, 0.145), row(0, 0.13, 0)]
    outside = loft(rows, [hem or TEAM_SHADE, TEAM], closed=False)
    return outside + loft([rows[0], rows[2]], TEAM_DARK, closed=False).inside_out()


def sword(length, width, guard, blade=STEEL):
    def section(y, half):
        return [Vec(0, y, 0.024 * (half > 0)), Vec(half, y, 0), Vec(0, y, -0.024 * (half > 0)), Vec(-half, y, 0)]

    steel = loft([section(0.07, width * 0.75), section(length * 0.8, width), section(length, 0)], blade, caps=False, crease=0)
    hilt = pillow([(-width * 2, 0.115), (0, 0.03), (width * 2, 0.115), (0, 0.11)], 0.1, guard, center=(0, 0.075))
    return steel.gradient(blade.shade(0.85), blade.lighten(0.7)) + hilt + cone(0.032, 0.1, guard, 4, caps=True).move(y=-0.1)


def shield(outline, rim, color=TEAM, border=0.8):
    """A dished shield facing +Z with a raised border."""
    def ring(size, z):
        return [Vec(x * size, y * size, z - 0.9 * (x * size) ** 2) for x, y in outline]

    front = loft([ring(1, 0), ring(border, 0.03), ring(0, 0.045)], [rim, color], caps=False, crease=25)
    return front + loft([ring(0, -0.005), ring(1, 0)], TEAM_SHADE, caps=False)


def spear(length, head, metal, size=1.0):
    """The shaft is gripped a quarter of the way up."""
    top = length * 0.75 - 0.2 * size
    shaft = cylinder(0.02, top + length * 0.25, head, 4, caps=False).smooth().move(y=-length * 0.25)
    return shaft + pillow([(0, -0.03), (0.065, 0.06), (0, 0.26), (-0.065, 0.06)], 0.06, metal).scale(size).move(y=top)
