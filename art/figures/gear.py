"""Headgear, armour and arms for the human kinds. Headgear is centred on the head, a weapon on its grip."""

import math

from figures.parts import TEAM, TEAM_DARK, TEAM_SHADE, feather, gem, polished
from kit import *

HEAD_RADIUS = 0.215

# The edge of a piece of headgear, as (longitude, latitude) from the forehead round to the nape.
CAP = ((18, 28), (54, 22), (90, -4), (126, -24), (162, -30))
HELMET = ((18, 25), (52, 21), (66, -36), (112, -38), (158, -40))
HOOD = ((18, 34), (52, 20), (68, -36), (112, -46), (158, -52))


def shell(edge, rows):
    """Headgear that follows the head. A row is (0 at the edge to 1 at the top, radius in heads, colour from there)."""

    def ring(rise, radius):
        points = []
        for i, (longitude, latitude) in enumerate([*edge, *((360 - a, b) for a, b in reversed(edge))]):
            around = math.radians(lerp(longitude, 36 * i + 18, smoothstep(0, 0.55, rise)))
            up = math.radians(lerp(latitude, 90, rise) if rise > 0.3 else latitude + rise * 65)
            flat = round(math.cos(up), 9)
            points.append(
                Vec(flat * math.sin(around) * 1.04, math.sin(up) * 0.96, flat * math.cos(around))
                * (radius * HEAD_RADIUS)
            )
        return points

    rings, colors = [ring(row[0], row[1]) for row in rows], [row[2] for row in rows[:-1]]
    if rows[0][0] == rows[1][0] == 0:
        # A lip under the edge: only its front, round the face, is ever seen.
        lip = loft(rings[:2], colors[0], caps=False, crease=75).keep(lambda center, normal: center.z > 0)
        return lip + loft(rings[1:], colors[1:], caps=False, crease=75)
    return loft(rings, colors, caps=False, crease=75)


def helmet(edge, rim, color=TEAM, peak=1.22):
    """A dome with a raised rim."""
    return shell(edge, [(0, 0.9, rim), (0, 1.22, rim), (0.2, 1.22, color), (0.52, 1.24, color), (1, peak)])


def hat():
    """The mark of the second level in a tier: a little feathered hat."""
    felt = lathe([(0.175, 0.005), (0.1, 0.035, GOLD), (0.088, 0.075, TEAM_SHADE), (0, 0.2)], TEAM_SHADE, 6, 70)
    return felt + polished(feather(0.26, 0.048, WHITE, pointed=True)).rotate(x=-15, z=-28).move(0.07, 0.03)


def coronet():
    """The mark of the third level in a tier: a five-pointed crown."""
    side = polygon(
        [(-0.07, -0.04, 0.096), (0.07, -0.04, 0.096), (0.085, 0.075, 0.117), (0, 0.18, 0.15), (-0.085, 0.075, 0.117)]
    )
    band = side.around(5).smooth().gradient(crown(0.85), crown())
    return polished(band + band.inside_out().paint(crown(0.8)), 1.2) + gem(0.034).rotate(x=12).move(0, 0.06, 0.119)


def tunic(color=TEAM, belt=LEATHER_DARK, plate=None, girth=1.0):
    rows = [(0.175, 0.13), (0.148, 0.23, belt), (0.152, 0.28, color), (0.135, 0.47)]
    buckle = polygon(
        [(-0.034, 0.222, 0.126), (0.034, 0.222, 0.126), (0.034, 0.288, 0.131), (-0.034, 0.288, 0.131)], GOLD
    )
    body = lathe(rows, color.shade(0.88), 7).scale(1, 1, 0.88) + buckle
    if plate:
        badge = pillow([(0, -0.075), (0.085, -0.02), (0.08, 0.06), (-0.08, 0.06), (-0.085, -0.02)], 0.08, plate)
        body += badge.keep(lambda center, normal: normal.z > 0).move(0, 0.37, 0.118)
    return body.scale(girth, 1, girth)


def robe(hem, sash=GOLD):
    return lathe([(0.21, 0.05), (0.195, 0.1, TEAM), (0.145, 0.27, sash), (0.145, 0.31, TEAM), (0.1, 0.48)], hem, 7)


def pauldron(size, rim, color=TEAM, sides=4):
    """For the left shoulder, centred on the joint."""
    return (
        lathe([(size, -0.25 * size), (size * 0.85, size * 0.3, color), (0, size * 0.8)], rim, sides, 80)
        .rotate(z=-32)
        .move(0.045, 0.005)
    )


def cape(length, width, hem=None):
    """Hangs from the origin, behind the neck."""

    def row(drop, half, back):
        return [
            Vec(half * x, -drop * length, -back - depth)
            for x, depth in ((1, -0.05), (0.4, 0.02), (-0.4, 0.02), (-1, -0.05))
        ]

    rows = [row(1, width, 0.17), row(0.82, width * 0.94, 0.145), row(0, 0.13, 0)]
    outside = loft(rows, [hem or TEAM_SHADE, TEAM], closed=False)
    if hem:
        emblem = (
            sheet(star_outline(0.085, 0.034, 4), hem)
            .rotate(y=180)
            .rotate(x=math.degrees(math.atan2(0.145, length * 0.82)))
        )
        outside += emblem.move(0, -0.48 * length, -0.111)
    return outside + loft([rows[0], rows[2]], TEAM_SHADE, closed=False).inside_out()


def horns(size, color, root):
    """A pair for a helmet: out, then up."""
    return (
        tube([(0, 0, 0, 0.058), (0.135, 0.04, 0, 0.047), (0.16, 0.21, 0.03, 0)], color, 4)
        .scale(size)
        .move(*root)
        .pair()
    )


def goggles(rim, sides=5):
    """Pushed up on the forehead."""
    lens = lathe([(0.075, 0), (0.064, 0.055)], rim, sides, 50) + disc(0.064, glow(ICE), sides).move(y=0.055)
    return lens.aim((0.3, 0.65, 0.8)).move(0.075, 0.14, 0.16).pair()


def fringe(color):
    """Locks of hair under the edge of a hood."""
    locks = sheet(
        [(-0.15, 0.1), (-0.06, 0.108), (-0.01, 0.075), (0.03, 0.11), (0.15, 0.1), (0.07, 0.15), (-0.07, 0.15)], color
    )
    return locks.warp(lambda p: (p.x, p.y, 0.262 - p.y * 0.5 - 2.6 * p.x**2))


def sword(length, width, guard, blade=STEEL):
    def section(y, half):
        return [Vec(0, y, 0.024 * (half > 0)), Vec(half, y, 0), Vec(0, y, -0.024 * (half > 0)), Vec(-half, y, 0)]

    steel = loft(
        [section(0.07, width * 0.75), section(length * 0.8, width), section(length, 0)], blade, caps=False, crease=0
    )
    hilt = pillow([(-width * 2, 0.115), (0, 0.03), (width * 2, 0.115), (0, 0.11)], 0.1, guard, center=(0, 0.075))
    return (
        polished(steel.gradient(blade.shade(0.9), blade.lighten(0.7)))
        + hilt
        + cone(0.032, 0.1, guard, 4, caps=True).move(y=-0.1)
    )


def shield(outline, rim, color=TEAM, border=0.8):
    """A dished shield facing +Z with a raised border."""

    def ring(size, z):
        return [Vec(x * size, y * size, z - 0.9 * (x * size) ** 2) for x, y in outline]

    front = loft([ring(1, 0), ring(border, 0.03), ring(0, 0.045)], [rim, color], caps=False, crease=25)
    return front + loft([ring(0, -0.005), ring(1, 0)], TEAM_SHADE, caps=False)


def spear(length, head, metal, size=1.0):
    """The shaft is gripped a quarter of the way up."""
    top = length * 0.75 - 0.2 * size
    shaft = cylinder(0.025, top + length * 0.25, head, 4, caps=False).smooth().move(y=-length * 0.25)
    return shaft + polished(pillow([(0, -0.03), (0.065, 0.06), (0, 0.26), (-0.065, 0.06)], 0.06, metal)).scale(
        size
    ).move(y=top)
