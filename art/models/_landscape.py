"""The ground of a place and the things that stand on it.

The ground is a single layer, because the renderer pays for every pixel it covers twice: roads, patches and rivers are
cut into it along the outline of a region. A region is a function of (x, z) that gives the distance to its edge,
negative inside.
"""

import math
import random

from kit import *

UP = Vec(0, 1, 0)
GROUND_LEVEL = -0.02  # Leaves room for flat details under the soldiers' shadows.
SHADOW_SLANT = (-0.38, 0.16)  # How far the key light throws a shadow for each unit of height.
BANK_WIDTH = 0.24


# Regions

def ripple(x, z, size=1.0):
    """Smooth noise between -1 and 1 whose bumps are about `size` across."""
    x, z = x * 2 / size, z * 2 / size
    return (math.sin(x + 1.7 * math.sin(z * 0.63 + 1)) + math.sin(z * 0.9 + 1.9 * math.sin(x * 0.57 + 2) + 4)) / 2


def oval(cx, cz, width, depth=None):
    """`width` and `depth` are radii."""
    depth = depth or width
    return lambda x, z: (math.hypot((x - cx) / width, (z - cz) / depth) - 1) * min(width, depth)


def rectangle(cx, cz, half_width, half_depth, corner=0.0):
    def distance(x, z):
        dx, dz = abs(x - cx) - half_width + corner, abs(z - cz) - half_depth + corner
        return math.hypot(max(dx, 0), max(dz, 0)) + min(max(dx, dz), 0) - corner

    return distance


def trail(radius, *points):
    """Everything within `radius` of a line through (x, z) points."""
    def to_segment(x, z, a, b):
        dx, dz = b[0] - a[0], b[1] - a[1]
        t = clamp(((x - a[0]) * dx + (z - a[1]) * dz) / (dx * dx + dz * dz))
        return math.hypot(x - a[0] - dx * t, z - a[1] - dz * t)

    return lambda x, z: min(to_segment(x, z, a, b) for a, b in zip(points, points[1:])) - radius


def blotches(size, threshold, shift=0.0):
    return lambda x, z: (threshold - ripple(x + shift, z + 2 * shift, size)) * size / 2


def union(*regions):
    return lambda x, z: min(region(x, z) for region in regions)


def within(*regions):
    return lambda x, z: max(region(x, z) for region in regions)


def outside(region):
    return lambda x, z: -region(x, z)


def grown(region, margin):
    return lambda x, z: region(x, z) - margin


def ragged(region, amount=0.15, size=1.2):
    return lambda x, z: region(x, z) + amount * ripple(x, z, size)


def _grid_lines(low, high):
    """Half a unit apart between `low` and `high`, where the camera is close, and ever wider out to the horizon."""
    outer = (0.7, 1.5, 2.5, 3.7, 5, 6.5, 8.5, 11, 15, 22, 40, 90)
    inner = [low + i / 2 for i in range(round((high - low) * 2) + 1)]
    return [low - step for step in reversed(outer)] + inner + [high + step for step in outer]


def _split(points, region):
    """Cuts a convex polygon along the region's edge, into (points, is inside) pieces."""
    distances = [region(*point) for point in points]
    sides = [distance < 0 for distance in distances]
    crossings = sum(sides[i] != sides[i - 1] for i in range(len(points)))
    if crossings == 0:
        return [(points, sides[0])]
    if crossings > 2:
        fan = ([points[0], a, b] for a, b in zip(points[1:], points[2:]))
        return [piece for triangle in fan for piece in _split(triangle, region)]
    pieces = {True: [], False: []}
    for i, point in enumerate(points):
        if sides[i] != sides[i - 1]:
            t = distances[i - 1] / (distances[i - 1] - distances[i])
            crossing = tuple(lerp(a, b, t) for a, b in zip(points[i - 1], point))
            pieces[True].append(crossing)
            pieces[False].append(crossing)
        pieces[sides[i]].append(point)
    return [(piece, inside) for inside, piece in pieces.items()]


class Landscape:
    """Paint the ground, place the landmarks, scatter the rest, then save."""

    def __init__(self, color, shadow, seed, near=-9, far=10):
        """`shadow` is what the ground is multiplied by in full shade."""
        xs, zs = _grid_lines(-6, 6), _grid_lines(near, far)
        self.dice = random.Random(seed)
        self._cells = [([(x0, z0), (x0, z1), (x1, z1), (x1, z0)], color)
                       for x0, x1 in zip(xs, xs[1:]) for z0, z1 in zip(zs, zs[1:])]
        self._shadow = shadow
        self._hollows, self._reserved, self._footprints, self._shadows, self._lights = [], [], [], [], []
        self._props, self._details, self._sprinkled = [], [], []

    def paint(self, region, color):
        """`color` may be a function of (x, z)."""
        self._cells = [(piece, color if inside else old)
                       for points, old in self._cells for piece, inside in _split(points, region)]

    def flood(self, region, bank, shallows, deeps, depth=0.16):
        """Sinks a river or a pool into the ground."""
        self.paint(region, bank)
        self.paint(grown(region, -BANK_WIDTH),
                   lambda x, z: shallows.mix(deeps, smoothstep(BANK_WIDTH, BANK_WIDTH + 0.45, -region(x, z))))
        self._hollows.append((region, depth))
        self.reserve(region)

    def reserve(self, region):
        """Keeps scattered props out."""
        self._reserved.append(region)

    def shade(self, region, softness=0.35, strength=1.0):
        self._shadows.append((region, softness, strength))

    def light(self, region, color, reach):
        """Lets something bright colour the ground around it."""
        self._lights.append((region, color, reach))

    def place(self, prop, x, z, yaw=0, scale=1, y=0):
        """Stands a prop on the ground and gives it a shadow."""
        low, high = prop.bounds()
        radius, height = (high.x - low.x + high.z - low.z) / 4 * scale, high.y * scale
        self._props.append(prop.scale(scale).rotate(y=yaw).move(x, y, z).keep(lambda c, n: n.y > -0.75))
        self._footprints.append((x, z, radius))
        if height > 0.3 and y == 0:
            tip = (x + SHADOW_SLANT[0] * height * 0.7, z + SHADOW_SLANT[1] * height * 0.7)
            self.shade(trail(radius * 0.85, (x, z), tip), 0.3, clamp(height, 0.5, 0.9))

    def feature(self, landmark, x, z, yaw=0, scale=1):
        """Places a landmark and keeps the view of it from the camera's side open."""
        self.place(landmark, x, z, yaw, scale)
        self.reserve(trail(self._footprints[-1][2] * 0.7, (x, z), (x, z - 0.8 * scale)))

    def lay(self, detail, x, z, yaw=0, scale=1):
        """Lays something flat on the ground, where it takes the ground's shadows."""
        self._details.append(detail.scale(scale).rotate(y=yaw).move(x, 0.008, z))

    def spots(self, region, count, extent=(12, 30)):
        """Up to `count` random points of a region."""
        points = ((self.dice.uniform(-extent[0], extent[0]), self.dice.uniform(-extent[1], extent[1]))
                  for _ in range(count * 400))
        return (point for _, point in zip(range(count), (p for p in points if region(*p) < 0)))

    def scatter(self, props, region, count, scale=(0.85, 1.2), spacing=0.8):
        """Fills free ground with up to `count` props; a `spacing` below 1 lets them crowd into each other."""
        radii = [(high.x - low.x + high.z - low.z) / 4 for low, high in (prop.bounds() for prop in props)]
        placed = 0
        for x, z in self.spots(region, count * 25):
            index, size = self.dice.randrange(len(props)), self.dice.uniform(*scale)
            radius = radii[index] * size
            if all(reserved(x, z) > radius * 0.7 for reserved in self._reserved) and \
                    all(math.hypot(x - a, z - b) > (radius + r) * spacing for a, b, r in self._footprints):
                self.place(props[index], x, z, self.dice.uniform(0, 360), size)
                placed += 1
                if placed == count:
                    return

    def sprinkle(self, details, region, count, scale=(0.7, 1.2)):
        """Strews flat details over dry ground, leaving out those that would lie on one another."""
        spread = max(detail.bounds()[1].x for detail in details)

        def dry(x, z):
            return max([region(x, z)] + [0.2 - hollow(x, z) for hollow, _ in self._hollows])

        for x, z in self.spots(dry, count):
            if any(math.hypot(x - a, z - b) < 0.2 + spread for a, b in self._sprinkled):
                continue
            self._sprinkled.append((x, z))
            self.lay(self.dice.choice(details), x, z, self.dice.uniform(0, 360), self.dice.uniform(*scale))

    def _lit(self, color, x, z):
        if color.slot == "glow":
            return color
        darkness = max((strength * smoothstep(softness, -softness, region(x, z))
                        for region, softness, strength in self._shadows), default=0)
        color = color.mix([a * b for a, b in zip(color[:3], self._shadow[:3])], darkness)
        for region, glare, reach in self._lights:
            color = color.mix(glare, 0.55 * smoothstep(reach, -0.2, region(x, z)))
        return color

    def _ground(self):
        vertices = {}

        def vertex(point, paint):
            x, z = round(point[0], 5), round(point[1], 5)
            if (x, z, paint) not in vertices:
                y = -sum(depth * clamp(-region(x, z) / BANK_WIDTH) for region, depth in self._hollows)
                color = self._lit(paint(x, z) if callable(paint) else paint, x, z)
                vertices[x, z, paint] = Vertex(Vec(x, y, z), UP, color)
            return vertices[x, z, paint]

        return Mesh(tuple(vertex(point, paint) for point in (points[0], a, b))
                    for points, paint in self._cells for a, b in zip(points[1:], points[2:]))

    def save(self, name):
        """The ground goes last, so that the depth test spares the pixels which props hide."""
        details = merge(self._details).tint(lambda p, n, c: self._lit(c, p.x, p.z))
        Model((merge(self._props) + details + self._ground()).move(y=GROUND_LEVEL)).save(f"maps/{name}")


def mottled(one, other, size=3.0):
    """A paint that drifts between two colours."""
    return lambda x, z: one.mix(other, 0.5 + 0.5 * ripple(x + 9, z - 5, size))
