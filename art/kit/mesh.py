"""The mesh: a list of coloured triangles. Every operation returns a new mesh, so shapes can be reused freely."""

import math
from collections import defaultdict
from typing import NamedTuple

from .color import Color
from .vector import Quat, Vec, lerp, smoothstep


class Vertex(NamedTuple):
    position: Vec
    normal: Vec
    color: Color


def face_normal(triangle):
    a, b, c = (vertex.position for vertex in triangle)
    return (b - a).cross(c - a).unit()


def face_center(triangle):
    a, b, c = (vertex.position for vertex in triangle)
    return (a + b + c) * (1 / 3)


def _corner_angle(triangle, index):
    here, after, before = (triangle[(index + step) % 3].position for step in range(3))
    return math.acos(max(-1, min(1, (after - here).unit().dot((before - here).unit()))))


def _place(position):
    return tuple(round(value, 5) for value in position)


class Mesh:
    """Counter-clockwise triangles of three `Vertex` each. Equal vertices are shared when the model is saved."""

    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    @staticmethod
    def from_faces(faces):
        """A flat-shaded mesh from (points, colour) pairs, each a convex polygon. Empty triangles are dropped."""
        triangles = []
        for points, color in faces:
            first, *rest = (Vec(*point) for point in points)
            for second, third in zip(rest, rest[1:]):
                normal = (second - first).cross(third - first)
                if normal.length() > 1e-10:
                    triangles.append(tuple(Vertex(p, normal.unit(), color) for p in (first, second, third)))
        return Mesh(triangles)

    def __add__(self, other):
        return Mesh(self.triangles + other.triangles)

    def __len__(self):
        return len(self.triangles)

    def points(self):
        return {vertex.position for triangle in self.triangles for vertex in triangle}

    def bounds(self):
        """The lowest and the highest corner."""
        axes = list(zip(*self.points()))
        return Vec(*map(min, axes)), Vec(*map(max, axes))

    def map(self, change):
        """Replaces every vertex by `change(vertex)`."""
        return Mesh((change(a), change(b), change(c)) for a, b, c in self.triangles)

    # Placing

    def move(self, x=0, y=0, z=0):
        return self.map(lambda v: Vertex(v.position + (x, y, z), v.normal, v.color))

    def turn(self, rotation):
        """Rotates about the origin by a `Quat`."""
        return self.map(lambda v: Vertex(rotation.apply(v.position), rotation.apply(v.normal), v.color))

    def rotate(self, x=0, y=0, z=0):
        """Rotates about the origin: about Z first, then X, then Y."""
        return self.turn(Quat.euler(x, y, z))

    def aim(self, direction):
        """Turns the mesh so that what pointed up points along `direction`."""
        return self.turn(Quat.between((0, 1, 0), direction))

    def scale(self, x, y=None, z=None):
        """Scales about the origin by one factor or by three; negative factors mirror."""
        factors = (x, x, x) if y is None else (x, y, z)
        inverse = tuple(1 / factor for factor in factors)
        scaled = self.map(lambda v: Vertex(v.position.times(factors), v.normal.times(inverse).unit(), v.color))
        return scaled if math.prod(factors) > 0 else Mesh(triangle[::-1] for triangle in scaled.triangles)

    def mirror(self):
        """The mirror image across x = 0."""
        return self.scale(-1, 1, 1)

    def pair(self):
        """The mesh together with its mirror image."""
        return self + self.mirror()

    def around(self, count):
        """Copies spread evenly around the Y axis."""
        return merge(self.rotate(y=360 * i / count) for i in range(count))

    def warp(self, change):
        """Moves every point to `change(point)`. Follow with `flat` or `smooth` if the shape changes much."""
        return self.map(lambda v: Vertex(Vec(*change(v.position)), v.normal, v.color))

    # Faces and normals

    def keep(self, wanted):
        """Only the triangles for which `wanted(centre, normal)` holds: drops faces that nobody can see."""
        return Mesh(t for t in self.triangles if wanted(face_center(t), face_normal(t)))

    def inside_out(self):
        return Mesh(triangle[::-1] for triangle in self.map(lambda v: v._replace(normal=-v.normal)).triangles)

    def two_sided(self):
        return self + self.inside_out()

    def flat(self):
        """Faceted shading."""
        return Mesh(tuple(v._replace(normal=face_normal(t)) for v in t) for t in self.triangles)

    def smooth(self, crease=180):
        """Smooth shading, except across edges that bend by more than `crease` degrees."""
        normals = [face_normal(triangle) for triangle in self.triangles]
        touching = defaultdict(list)
        for triangle, normal in zip(self.triangles, normals):
            for index, vertex in enumerate(triangle):
                touching[_place(vertex.position)].append((normal, _corner_angle(triangle, index)))
        limit = math.cos(math.radians(crease)) - 1e-6

        def blended(vertex, own):
            near = (normal * weight for normal, weight in touching[_place(vertex.position)] if normal.dot(own) >= limit)
            return vertex._replace(normal=sum(near, Vec()).unit())

        return Mesh(tuple(blended(v, normal) for v in t) for t, normal in zip(self.triangles, normals))

    # Colouring

    def paint(self, color):
        return self.map(lambda v: v._replace(color=color))

    def tint(self, change):
        """Colours each vertex `change(position, normal, colour)`; colours blend across faces."""
        return self.map(lambda v: v._replace(color=change(*v)))

    def paint_faces(self, choose):
        """Colours each triangle `choose(centre, normal)`, with crisp edges; None leaves it as it is."""
        chosen = ((t, choose(face_center(t), face_normal(t))) for t in self.triangles)
        return Mesh(tuple(v._replace(color=color or v.color) for v in t) for t, color in chosen)

    def gradient(self, start, end, axis=1):
        """Blends from one colour to another along an axis (0, 1, 2 for X, Y, Z)."""
        low, high = (corner[axis] for corner in self.bounds())
        return self.tint(lambda p, n, c: start.mix(end, (p[axis] - low) / (high - low)))

    def occlude(self, darkest=0.7, low=None, high=None):
        """Fakes ambient occlusion: darkens from the height `high` down to `low` (by default the whole mesh)."""
        bottom, top = self.bounds()
        low, high = bottom.y if low is None else low, top.y if high is None else high
        return self.tint(
            lambda p, n, c: c if c.slot == "glow" else c.shade(lerp(darkest, 1, smoothstep(low, high, p.y)))
        )


def merge(meshes):
    """One mesh out of many."""
    return Mesh(triangle for mesh in meshes for triangle in mesh.triangles)
