"""Faces: flat features, drawn facing +Z and stuck onto a head."""

import math

from kit import *

MOUTH = rgb("#5A2B3A")
LAYER = 0.003


def oval(width, height, color, sides=8):
    """`width` and `height` are radii."""
    return disc(1, color, sides).rotate(x=90).scale(width, height, 1)


def _hit(surface, x, y):
    """The foremost point of a mesh at (x, y) and its normal there, or None."""
    hits = []
    for triangle in surface.triangles:
        a, b, c = (vertex.position - (x, y, 0) for vertex in triangle)
        weights = [b.cross(c).z, c.cross(a).z, a.cross(b).z]
        if min(weights) >= -1e-12 and sum(weights) > 1e-9:
            blend = [(vertex, weight / sum(weights)) for vertex, weight in zip(triangle, weights)]
            hits.append(
                (sum((v.position * w for v, w in blend), Vec()), sum((v.normal * w for v, w in blend), Vec()).unit())
            )
    return max(hits, key=lambda hit: hit[0].z, default=None)


def stick(feature, surface, x, y, lift=0.007):
    """Lays a feature on the front of `surface` at (x, y), just clear of it."""
    point, normal = _hit(surface, x, y)
    placed = feature.rotate(x=-math.degrees(math.asin(normal.y)), y=math.degrees(math.atan2(normal.x, normal.z)))
    return placed.move(*point + normal * lift)


def eyes(surface, x, y, size, iris=INK, white=WHITE, slant=0.25, sides=8):
    """A pair of big eyes. `slant` cuts their tops down towards the nose, for a determined look."""

    def lidded(point):
        return point.x, min(point.y, size * (1.2 - slant) + point.x * slant * 1.6), point.z

    ball = oval(size, size * 1.2, glow(white), sides) + oval(size * 0.68, size * 0.88, iris, sides - 2).move(
        -size * 0.2, -size * 0.04, LAYER
    )
    glint = oval(size * 0.25, size * 0.25, glow(WHITE), 4).move(0, size * 0.28, 2 * LAYER)
    return stick(ball.warp(lidded) + glint, surface, x, y).pair()


def brows(surface, x, y, size, color, angle=18):
    brow = sheet([(-1, -0.3), (1.1, -0.2), (1.0, 0.2), (-0.95, 0.36)], color).scale(size).rotate(z=angle)
    return stick(brow, surface, x, y, lift=0.016).pair()


def smile(surface, y, width):
    return stick(sheet([(-1, 0.2), (-0.5, -0.35), (0.45, -0.3), (1, 0.35)], MOUTH).scale(width), surface, 0, y)


def grin(surface, y, width):
    """An open mouth with a row of teeth."""
    mouth = sheet([(-1, 0.3), (-0.6, -0.4), (0, -0.6), (0.6, -0.4), (1, 0.3)], MOUTH).scale(width)
    teeth = sheet([(-0.85, 0.24), (-0.7, -0.05), (0.7, -0.05), (0.85, 0.24)], glow(WHITE)).scale(width).move(z=LAYER)
    return stick(mouth + teeth, surface, 0, y)
