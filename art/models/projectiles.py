"""Everything that is thrown or shot: centred, flying towards +Z, and thick enough to be seen in battle."""

from kit import *


def shaft(length, thickness, head, wood=WOOD_LIGHT, metal=STEEL, feathers=None):
    """Points up, like every shape here until it is saved."""
    mesh = cylinder(thickness, length - head, wood, 4, caps=False)
    mesh += lathe([(0, -head * 0.15), (head * 0.38, head * 0.15), (0, head)], metal, 4, 0).move(y=length - head)
    if feathers:
        vane = sheet([(0, head * 0.2), (head * 0.45, -head * 0.2), (head * 0.45, head * 0.5), (0, head)], feathers)
        mesh += vane.two_sided().around(4)
    return mesh.move(y=-length / 2)


def comet(radius, tail, core, rim):
    body = lathe([(0, -tail), (radius * 0.55, -tail * 0.45), (radius, -radius * 0.15), (radius * 0.75, radius * 0.65),
                  (0, radius)], sides=7)
    tongues = cone(radius * 0.4, tail * 0.7, sides=3).rotate(z=197).move(radius * 0.6, -radius * 0.1).around(3)
    return (body + tongues).paint(glow(rim)).tint(
        lambda p, n, c: c.mix(core, smoothstep(-tail * 0.55, radius * 0.6, p.y)))


def bomb():
    fuse = cylinder(0.05, 0.06, GOLD, 5).move(y=0.12) + cylinder(0.016, 0.1, CREAM, 3).move(y=0.17)
    spark = pillow(star_outline(0.08, 0.035), 0.07, glow(FLAME)).move(y=0.28)
    return (sphere(0.14, IRON, 8, 5).gradient(INK, IRON.lighten(0.15)) + fuse + spark).rotate(x=-120)


def laser():
    """One unit long, to be stretched between the phoenix and its target."""
    rows = [(0.06 + 0.025 * (i % 2), i / 8 - 0.5) for i in range(9)]
    return lathe(rows, sides=6, caps=True).tint(lambda p, n, c: glow(FLAME.mix(WHITE, round(p.y * 8) % 2 * 0.8)))


SHOTS = {
    "spear": shaft(0.8, 0.026, 0.22),
    "arrow": shaft(0.5, 0.02, 0.13, feathers=WHITE),
    "big_arrow": shaft(0.85, 0.034, 0.24, metal=GOLD, feathers=WHITE),
    "ballista_arrow": shaft(0.8, 0.04, 0.24, wood=WOOD_DARK, feathers=GOLD),
    "magic_ball": comet(0.13, 0.4, rgb("#F6DCFF"), rgb("#8F3DFF")),
    "fire_ball": comet(0.18, 0.58, FLAME, rgb("#FF4F14")),
    "ice_ball": comet(0.16, 0.5, WHITE, rgb("#2FB4FF")),
    "angel_ball": comet(0.12, 0.36, WHITE, GOLD) + torus(0.19, 0.022, glow(FLAME), 8, 3),
    "bomb": bomb(),
    "laser": laser(),
}

for name, shot in SHOTS.items():
    Model(shot.rotate(x=90)).save(f"projectiles/{name}")
