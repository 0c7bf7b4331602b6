"""Small pieces that many figures are made of."""

import math

from kit import *

TEAM = team()
TEAM_SHADE = team(0.76)
TEAM_DARK = team(0.52)
GLACIER = rgb("#3D9BF5")
GEM = glow(rgb("#6FF3FF"))


def polished(mesh, amount=0.8):
    """Leans the normals upwards, so that a blade or a face catches the light from any side."""
    return mesh.map(lambda v: v._replace(normal=(v.normal + (0, amount, 0)).unit()))


def translucent(wing):
    """Lights the underside of a wing as if the sun shone through it."""
    return wing.map(lambda v: v._replace(normal=(v.normal + (0, 0.9, 1.1)).unit()) if v.normal.y < -0.2 else v)


def spike(base, tip, radius, color, sides=4):
    return tube([(*base, radius), (*tip, 0)], color, sides)


def gem(size, color=GEM):
    """A cut stone facing +Z."""
    stone = cone(size, size * 0.6, color, 4).rotate(y=45).rotate(x=90).scale(1, 1.3, 1)
    return stone.paint_faces(lambda center, normal: color.lighten(0.5) if normal.y > 0 else color.shade(0.9))


def crystal(length, radius, color=ICE, sides=3):
    """A shard standing on the origin, with an edge towards +Z."""
    shard = lathe([(radius * 0.5, 0), (radius, length * 0.55), (0, length)], color, sides, crease=0).rotate(y=180 / sides)
    return polished(shard.gradient(color.lighten(0.6), GLACIER), 0.5)


def feather(length, width, color, tip=None, pointed=False):
    """Grows from the origin along +Y, flat towards Z. Its end takes the `tip` colour."""
    if pointed:
        outline = [(0, 0), (width, length * 0.6), (0, length), (-width, length * 0.6)]
    else:
        outline = [
            (0, 0),
            (width, length * 0.66),
            (width * 0.45, length),
            (-width * 0.45, length * 0.97),
            (-width, length * 0.66),
        ]
    vane = pillow(outline, width * 0.7, color, crease=70)
    return vane.tint(lambda p, n, c: color.mix(tip or color, smoothstep(0.45, 1, p.y / length)))


def flame(length, width, root=rgb("#FFB81F"), tip=rgb("#FFFBC8")):
    """An unlit tongue of fire along +Y."""
    outline = [(0, 0), (width, length * 0.35), (width * 0.2, length), (-width, length * 0.4)]
    return pillow(outline, width * 1.4, crease=180).gradient(glow(root), glow(tip))


def fan(mesh, angles):
    """Copies of a mesh, turned about Z."""
    return merge(mesh.rotate(z=angle) for angle in angles)


def spine(path, color=TEAM, belly=None, sides=8, width=1.0):
    """A body through (y, z, radius) points in the middle plane, tail end first.

    The underside (the front, where the path climbs) is plated in `belly`.
    """
    rings = []
    for i, (y, z, radius) in enumerate(path):
        before, after = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        under = Vec(0, before[1] - after[1], after[0] - before[0]).unit()
        angles = (math.tau * k / sides for k in range(sides))
        rings.append([Vec(radius * width * math.sin(a), y, z) + under * (radius * math.cos(a)) for a in angles])
    faces = []
    for band, (lower, upper) in enumerate(zip(rings, rings[1:])):
        for k in range(sides):
            plated = belly and min(k, sides - 1 - k) < max(1, sides // 6)
            paint = belly.shade(0.9 if band % 2 else 1) if plated else color
            faces.append(((lower[k], lower[(k + 1) % sides], upper[(k + 1) % sides], upper[k]), paint))
    return Mesh.from_faces(faces).smooth()


def crest(points, size, color):
    """A row of plates along a back: (y, z, lean) each, leaning backwards from upright by `lean` degrees."""
    plate = lathe([(size * 0.6, -size * 0.3), (0, size)], color, 4, crease=0).rotate(y=45).scale(0.8, 1, 1)
    return merge(plate.rotate(x=-lean).move(0, y, z) for y, z, lean in points)


def feathered_wing(span, color, tip, covert, count=5, pointed=False):
    """A left wing lying flat, from the origin along +X. Returns its inner half, its outer half and their hinge."""
    wrist = Vec(span * 0.34, 0, span * 0.14)

    def quill(root, length, sweep, paint, end, lift=0.0):
        vane = feather(length * span, span * 0.13, paint, end, pointed)
        vane = vane.tint(lambda p, n, c: c.shade(0.8) if p.x < -span * 0.1 else c)
        return vane.rotate(x=90).rotate(y=90 + sweep).move(*root + (0, lift, 0))

    outer = merge(
        quill(
            wrist - (0.03, 0, 0),
            lerp(0.74, 0.54, i / (count - 2)),
            lerp(-10, 58, i / (count - 2)),
            color,
            tip,
            -0.004 * i,
        )
        for i in range(count - 1)
    )
    inner = quill(wrist * 0.8, 0.5, 76, color, tip) + quill(wrist * 0.35, 0.4, 86, color, tip)
    arm = tube(
        [(0, 0, 0, span * 0.07), (*wrist - (0, 0, span * 0.05), span * 0.15), (span * 0.68, 0, span * 0.17, 0)],
        covert,
        5,
    )
    return inner + arm.scale(1, 0.5, 1), outer, wrist
