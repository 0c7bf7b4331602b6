"""The wooden chest and the epic one, each full of gold under a hinged lid."""

import math
import random

from kit import *

WIDTH, HEIGHT, DEPTH = 1.0, 0.46, 0.68


def vault(start, end, radius, color):
    """A slice of the barrel lid between two values of X."""
    arc = [(radius * math.cos(math.pi * i / 6), radius * 0.85 * math.sin(math.pi * i / 6)) for i in range(7)]
    return extrude(arc, end - start, color).rotate(y=90).move((start + end) / 2, HEIGHT).flat()


def treasure():
    dice = random.Random(2)
    heap = box(0.88, 0.08, 0.56, taper=0.6).move(y=0.04).gradient(glow(GOLD_DARK.shade(0.8)), GOLD_DARK)
    coin = lathe([(0.075, 0, GOLD_DARK), (0.075, 0.025, glow(GOLD)), (0.05, 0.025, glow(FLAME)), (0, 0.025)], sides=7)
    coins = merge(coin.rotate(dice.uniform(0, 35), 0, dice.uniform(-25, 25)).move(
        x * 0.135 + dice.uniform(-0.02, 0.02), 0.13 - 0.015 * abs(x) - 0.06 * abs(z), z * 0.15)
        for x in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5) for z in (-1, 0, 1))
    return (heap + coins).move(y=HEIGHT)


def chest(planks, metal, jewel=None):
    body = merge(rounded_box(WIDTH - 0.05, HEIGHT / 3, DEPTH - 0.05, 0.018, planks.shade(0.8 + 0.08 * row), 0)
                 .move(y=HEIGHT * (row + 0.5) / 3) for row in range(3))
    body += merge(rounded_box(WIDTH + 0.03, 0.08, DEPTH + 0.03, 0.02, metal.shade(tone), 0).move(y=y)
                  for y, tone in ((0.04, 0.82), (HEIGHT - 0.045, 0.92)))
    body += merge(box(0.13, HEIGHT - 0.1, 0.13, metal.shade(0.9)).move(0.44, HEIGHT / 2, z).pair() for z in (-0.28, 0.28))
    body += torus(0.08, 0.02, metal, 8, 4).rotate(z=90).move(0.5, 0.24).pair()

    lid = vault(-0.48, 0.48, 0.33, planks).paint_faces(lambda c, n: planks.shade(1 - 0.1 * (round(n.z * 2.5 + 0.5) % 2)))
    lid += (vault(0.37, 0.52, 0.37, metal).pair() + vault(-0.07, 0.07, 0.36, metal)).move(y=-0.004)
    lid += merge(sphere(0.028, metal.lighten(0.5), 5, 3).move(0.445, HEIGHT + 0.3 * math.sin(a), 0.355 * math.cos(a))
                 for a in (0.3, 1.05, 2.1, 2.85)).pair()
    plate = [(-0.14, 0.12), (-0.14, -0.07), (0, -0.19), (0.14, -0.07), (0.14, 0.12)]
    lock = extrude(plate, 0.07, glow(GOLD), GOLD_DARK)
    if jewel:
        lock += pillow(star_outline(0.11, 0.085, 2), 0.14, jewel).move(y=-0.01, z=0.035)
        lock += pillow([(0.13, 0.1), (0.13, -0.06), (0.27, 0), (0.36, 0.18)], 0.06, GOLD.lighten(0.2)).pair()
        lid += lathe([(0.06, 0), (0.11, 0.07), (0.06, 0.13), (0, 0.13)], jewel, 6, 0).move(y=HEIGHT + 0.29)
    else:
        lock += (sheet(star_outline(0.045, 0.045, 4), INK).move(y=0.02) +
                 sheet([(-0.035, -0.09), (0.035, -0.09), (0, 0.04)], INK)).move(z=0.038)

    model = Model()
    model.add("body", body + treasure())
    model.add("lid", lid + lock.move(y=HEIGHT, z=0.38), pivot=(0, HEIGHT, -DEPTH / 2), parent="body")
    idle = model.clip("Idle", 1.6)
    idle.scale("body", wave(0.015, 1.6, around=1), wave(-0.025, 1.6, around=1), 1)
    idle.rotate("lid", x=keys((1.0, 0), (1.12, -9), (1.24, 0), (1.34, -5), (1.45, 0)))
    opening = model.clip("Open", 0.8)
    spread = keys((0, 1), (0.22, 1.12), (0.38, 0.94), (0.6, 1))
    opening.scale("body", spread, keys((0, 1), (0.22, 0.8), (0.38, 1.15), (0.6, 1)), spread)
    opening.move("body", y=keys((0.22, 0), (0.4, 0.14, ease_out), (0.58, 0, ease_in)))
    opening.rotate("lid", x=keys((0.24, 0), (0.65, -105, overshoot)))
    return model


chest(WOOD, STEEL_DARK.lighten(0.2)).save("chests/normal")
chest(rgb("#8E4BE8"), GOLD, jewel=rgb("#4DE8FF")).save("chests/epic")
