"""Pieces that castles and village buildings share: blocks, roofs, arches, banners."""

import math

from kit import *

PANE = rgb("#343055")


def block(width, height, depth, color, taper=1.0):
    """A box standing on y = 0, without the underside."""
    return box(width, height, depth, color, taper).move(y=height / 2).keep(lambda c, n: n.y > -0.9)


def arch_outline(width, height, steps=6):
    radius = width / 2
    curve = [(radius * math.cos(math.pi * i / steps), height - radius + radius * math.sin(math.pi * i / steps))
             for i in range(steps + 1)]
    return [(-radius, 0), (radius, 0)] + curve


def panel(width, height, color):
    """A flat rectangle centred on the origin, facing +Z."""
    x, y = width / 2, height / 2
    return polygon([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], color)


def window(width, height, frame, pane=PANE):
    return sheet(arch_outline(width + 0.08, height + 0.08, 4), frame).move(y=-0.04, z=0.01) + \
        sheet(arch_outline(width, height, 4), pane).move(z=0.02)


def tiled_cone(radius, height, color, sides=10, courses=3):
    """A pointed roof laid in overlapping courses."""
    profile = []
    for course in range(courses):
        low, high = course / courses, (course + 1) / courses
        profile += [(radius * (1 - low) ** 1.15 + 0.035, height * low),
                    (radius * (1 - high) ** 1.15, height * high)]

    def tile(center, normal):
        course = int(center.y / height * courses)
        turn = int((math.atan2(normal.x, normal.z) / math.tau + 1) * sides + 0.5)
        return color.shade(0.8 + 0.1 * course).lighten(0.05 * course + 0.07 * (turn % 2))

    return lathe(profile, sides=sides, crease=0).keep(lambda c, n: n.y > 0).paint_faces(tile)


def gable_roof(length, span, height, color, gable, courses=3, tiles=5):
    """A roof whose ridge runs along X, with its two gable walls."""
    x, slope = length / 2, Mesh()
    for course in range(courses):
        low, high = course / courses, (course + 1) / courses
        eave, top = (height * low + 0.04, span / 2 * (1 - low)), (height * high, span / 2 * (1 - high))
        joints = [-x] + [length * (i - course % 2 / 2) / tiles - x for i in range(1, tiles + course % 2)] + [x]
        for index, (left, right) in enumerate(zip(joints, joints[1:])):
            tone = color.shade(0.82 + 0.16 * low).lighten(0.05 * ((index * 2 + course) % 3))
            slope += polygon([(left, *eave), (right, *eave), (right, *top), (left, *top)], tone)
        lip = (eave[0] - 0.06, eave[1])
        slope += polygon([(-x, *lip), (x, *lip), (x, *eave), (-x, *eave)], color.shade(0.62))
    end = sheet([(-span * 0.46, 0), (span * 0.46, 0), (0, height * 0.96)], gable).rotate(y=90).move(x=x - 0.08)
    return (slope + end + block(length, 0.07, 0.1, color.lighten(0.25)).move(y=height - 0.02).keep(
        lambda c, n: c.z > -0.01)).around(2)


def pennant(color, length=0.5, height=0.24):
    """A flag streaming towards -X from the origin, leaning back so that it shows from above."""
    rows = [[Vec(-length * t, side * height / 2 * (1 - 0.75 * t), 0.06 * math.sin(t * 7) + side * 0.05 * t)
             for t in (0, 0.33, 0.66, 1)] for side in (-1, 1)]
    return loft(rows, color, closed=False).two_sided()


def flagpole(height, color, length=0.5):
    return (cylinder(0.022, height, WOOD_DARK, 4, caps=False) + sphere(0.05, GOLD, 4, 2).move(y=height) +
            pennant(color, length, length * 0.5).move(y=height - length * 0.3))


def banner(width, height, color):
    """A swallow-tailed banner with a gold lozenge, hanging from the origin and facing +Z."""
    x = width / 2
    cloth = sheet([(-x, 0), (-x, -height), (0, -height * 0.8), (x, -height), (x, 0)], color)
    badge = sheet(star_outline(x * 0.8, x * 0.45, 2), GOLD).move(y=-height * 0.42, z=0.01)
    return cloth + badge + panel(width + 0.08, 0.05, GOLD_DARK).move(z=0.012)


def paper_lantern(radius, color=rgb("#FF5A3C")):
    r = radius
    return lathe([(0, -r * 1.5, GOLD), (r * 0.35, -r * 0.8, color), (r, -r * 0.35), (r, r * 0.35),
                  (r * 0.45, r * 0.8, GOLD), (0, r * 0.95)], sides=6)
