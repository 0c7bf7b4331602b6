"""Shapes. Boxes and spheres are centred on the origin; cones and cylinders stand on it."""

import math

from .color import Color
from .mesh import Mesh
from .palette import WHITE
from .vector import Quat, Vec


def polygon(points, color=WHITE):
    """One convex face, visible from the side on which its points run counter-clockwise."""
    return Mesh.from_faces([(points, color)])


def loft(rings, colors=WHITE, caps=True, crease=50, closed=True):
    """A skin over rings of equally many points, each counter-clockwise as seen from the next ring.

    `colors` is one colour, or one for each band between two rings. With `closed` off the rings are open rows.
    """
    if isinstance(colors, Color):
        colors = [colors] * (len(rings) - 1)
    faces = []
    for lower, upper, color in zip(rings, rings[1:], colors):
        for i in range(len(lower) if closed else len(lower) - 1):
            j = (i + 1) % len(lower)
            faces.append(((lower[i], lower[j], upper[j], upper[i]), color))
    if caps and closed:
        faces += [(rings[0][::-1], colors[0]), (rings[-1], colors[-1])]
    return Mesh.from_faces(faces).smooth(crease)


def _circle(radius, y, sides):
    """A ring with a flat side towards +Z."""
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [Vec(radius * math.sin(angle), y, radius * math.cos(angle)) for angle in angles]


def _band_colors(rows, color):
    """The colour of each band: a row that ends in a colour changes it from there on."""
    colors = []
    for row in rows[:-1]:
        color = row[-1] if isinstance(row[-1], Color) else color
        colors.append(color)
    return colors


def lathe(profile, color=WHITE, sides=8, crease=65, caps=False):
    """Spins (radius, y) points, listed bottom to top, about Y. A point (radius, y, colour) starts a new colour."""
    return loft([_circle(row[0], row[1], sides) for row in profile], _band_colors(profile, color), caps, crease)


def cylinder(radius, height, color=WHITE, sides=8, top=None, caps=True):
    """`top` is the upper radius, where it differs."""
    return lathe([(radius, 0), (radius if top is None else top, height)], color, sides, 75, caps)


def cone(radius, height, color=WHITE, sides=8, caps=False):
    return lathe([(radius, 0), (0, height)], color, sides, 75, caps)


def sphere(radius, color=WHITE, sides=8, bands=5):
    """2 * sides * (bands - 1) triangles."""
    angles = (math.pi * i / bands for i in range(bands + 1))
    return lathe([(radius * round(math.sin(a), 9), -radius * math.cos(a)) for a in angles], color, sides, 180)


def torus(radius, thickness, color=WHITE, sides=10, bands=4):
    """A ring lying flat; `thickness` is the radius of its cross-section."""
    angles = (math.tau * i / bands for i in range(bands + 1))
    return lathe([(radius + thickness * math.cos(a), thickness * math.sin(a)) for a in angles], color, sides, 180)


def disc(radius, color=WHITE, sides=8, rim=None):
    """A circle facing up. With a `rim` colour it fades from the centre outwards."""
    if rim is None:
        return polygon(_circle(radius, 0, sides), color)
    return cone(radius, 0, color, sides).tint(lambda p, n, c: rim if p.length() > radius / 2 else c)


def box(width, height, depth, color=WHITE, taper=1.0):
    """12 triangles; `taper` scales the top face."""

    def ring(y, size):
        return [Vec(x * width * size / 2, y, z * depth * size / 2) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]

    return loft([ring(-height / 2, 1), ring(height / 2, taper)], color, crease=0)


def rounded_box(width, height, depth, bevel, color=WHITE, crease=60):
    """A box with bevelled edges, 44 triangles; shaded round, or faceted with `crease` 0."""
    x, z = width / 2 - bevel, depth / 2 - bevel

    def ring(y, out):
        side = [(x, z + out), (x + out, z), (x + out, -z), (x, -z - out)]
        return [Vec(a, y, b) for a, b in side] + [Vec(-a, y, -b) for a, b in side]

    y = height / 2
    return loft([ring(-y, 0), ring(bevel - y, bevel), ring(y - bevel, bevel), ring(y, 0)], color, crease=crease)


def tube(path, color=WHITE, sides=5, caps=False, crease=100):
    """A tube through (x, y, z, radius) points; radius 0 makes a tip. A fifth item starts a new colour."""
    centers = [Vec(*row[:3]) for row in path]
    rings, frame, heading = [], Quat(), Vec(0, 1, 0)
    for i, row in enumerate(path):
        tangent = centers[min(i + 1, len(path) - 1)] - centers[max(i - 1, 0)]
        frame, heading = Quat.between(heading, tangent) * frame, tangent
        rings.append([centers[i] + frame.apply(point) for point in _circle(row[3], 0, sides)])
    return loft(rings, _band_colors(path, color), caps, crease)


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _counter_clockwise(outline):
    outline = list(outline)
    area = sum(_turn((0, 0), a, b) for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _triangulate(outline):
    """Cuts ears off a simple polygon."""
    left, triangles = _counter_clockwise(outline), []
    while len(left) >= 3:
        for i in range(len(left)):
            ear = a, b, c = left[i - 2], left[i - 1], left[i]
            others = (p for p in left if p not in ear)
            if _turn(*ear) > -1e-12 and not any(
                min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) > -1e-12 for p in others
            ):
                triangles.append(ear)
                del left[i - 1]
                break
        else:
            if all(abs(_turn(left[0], left[1], p)) < 1e-12 for p in left):
                break
            raise ValueError("the outline crosses itself")
    return triangles


def sheet(outline, color=WHITE):
    """A flat shape from an (x, y) outline, convex or not, facing +Z."""
    return Mesh.from_faces(([(x, y, 0) for x, y in ear], color) for ear in _triangulate(outline))


def extrude(outline, depth, color=WHITE, edge=None):
    """An (x, y) outline given thickness along Z, centred on z = 0; `edge` colours the rim."""
    rings = [[Vec(x, y, z) for x, y in _counter_clockwise(outline)] for z in (-depth / 2, depth / 2)]
    face = sheet(outline, color)
    return (
        loft(rings, edge or color, caps=False, crease=35)
        + face.move(z=depth / 2)
        + face.inside_out().move(z=-depth / 2)
    )


def pillow(outline, depth, color=WHITE, center=None, crease=0):
    """An (x, y) outline puffed up to a point on both sides: blades, leaves, feathers. `center` must see all of it."""
    ring = [Vec(x, y, 0) for x, y in _counter_clockwise(outline)]
    middle = Vec(*center) if center else sum(ring, Vec()) * (1 / len(ring))
    back, front = ([middle + (0, 0, z)] * len(ring) for z in (-depth / 2, depth / 2))
    return loft([back, ring, front], color, caps=False, crease=crease)


def star_outline(outer, inner, points=5):
    """The outline of a star with one point straight up."""
    corners = ((inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points))
    return [(-radius * math.sin(angle), radius * math.cos(angle)) for radius, angle in corners]
