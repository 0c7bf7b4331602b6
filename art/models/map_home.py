"""Home: the castle's courtyard, with a paved pad under each spot that assets/data/places.json names."""

import json
import math
from pathlib import Path

from _landscape import *
from _props import *

HOME = json.loads((Path(__file__).resolve().parents[2] / "assets/data/places.json").read_text())["home"]
GATE_Z = HOME["castle"]["position"][2]
LAWN, DEEP_GRASS = rgb("#92D050"), rgb("#69B942")
GRAVEL, PAVING = rgb("#E6CB94"), rgb("#F4E8CE")
PINK = rgb("#FFA6CE")


def pad(radius):
    """A ring of kerb stones around a paved circle with a compass star."""
    rim = lathe([(radius, 0), (radius * 0.76, 0)], sides=16).paint_faces(
        lambda c, n: rgb("#DCD8DC") if int(math.atan2(c.x, c.z) / math.tau * 16 + 16) % 2 else rgb("#F0ECE6"))
    edge = lathe([(radius * 1.09, 0), (radius, 0)], rgb("#7C84A0"), 16)
    star = sheet(star_outline(radius * 0.56, radius * 0.2, 4), rgb("#CAD6EE")).rotate(x=-90).move(y=0.005)
    return edge + rim + disc(radius * 0.76, rgb("#9DB0D6"), 16) + star


def target():
    face = lathe([(0.34, -0.08, STRAW), (0.34, 0, WHITE), (0.25, 0, ALLY_BLUE), (0.17, 0, WHITE), (0.09, 0, GOLD), (0, 0)],
                 sides=10, crease=40)
    return face.rotate(x=-70).move(y=0.55) + block(0.06, 0.6, 0.06, WOOD_DARK).rotate(z=14).move(0.25, 0, 0.08).pair()


def fountain():
    basin = lathe([(0.85, 0, STONE), (0.85, 0.26, PAVING), (0.7, 0.26, STONE_DARK), (0.7, 0.17, WATER),
                   (0.3, 0.17, ICE), (0.14, 0.17, STONE), (0.1, 0.5), (0.36, 0.62, PAVING), (0.3, 0.63, WATER),
                   (0.06, 0.62, ICE), (0.1, 0.85), (0, 0.95)], sides=12, crease=40)
    return basin.occlude(0.8, 0, 0.2)


land = Landscape(mottled(DEEP_GRASS, rgb("#5FB246")), rgb("#8CA8B8"), seed=2, near=-10, far=10)
yard = rectangle(0, -0.2, 3.95, 5.6, 1.0)
castle = rectangle(0, GATE_Z + 1.2, 2.8, 1.2, 0.4)
land.paint(ragged(rectangle(0, -0.5, 4.9, 9.5, 2), 0.3, 1.6), mottled(LAWN, rgb("#86C84C")))
rows = sorted({spot["position"][2] for spot in HOME["spots"].values()})
paths = ragged(union(trail(0.62, (0, -16), (0, GATE_Z)), oval(0, GATE_Z + 0.6, 3.3, 1.9), oval(0, -8, 1.7),
                     *(trail(0.42, (-2.8, z), (2.8, z)) for z in rows)), 0.05, 0.9)
land.paint(within(lambda x, z: math.cos(z * math.pi), grown(yard, 0.2)), rgb("#9CD658"))  # Mown stripes.
land.paint(grown(paths, 0.1), rgb("#B5C25A"))
land.paint(paths, mottled(GRAVEL, rgb("#DDBD82"), 1.5))
moat = ragged(trail(0.9, (-14, 10), (-6, 11.8), (0, 11.5), (6, 12.2), (14, 10.5)), 0.15, 1.8)
land.flood(moat, rgb("#D9BC7C"), rgb("#8FE3F5"), WATER)
land.reserve(union(yard, castle, paths))
land.shade(lambda x, z: castle(x + 0.25, z), 0.4, 0.9)

pads = [oval(spot["position"][0], spot["position"][2], 0.85) for spot in HOME["spots"].values()]
for spot in HOME["spots"].values():
    x, _, z = spot["position"]
    land.lay(pad(0.68 if z > 0 else 0.6), x, z)

land.place(fountain(), 0, -8)
land.feature(tent(ALLY_BLUE), 4.2, 5.2, yaw=20, scale=1.15)
land.feature(tent(GOLD), -4.3, 5.4, yaw=-20, scale=1.15)
land.feature(windmill(), -4.6, 14.6, yaw=-15, scale=1.4)
land.feature(cottage(ALLY_BLUE), 4.2, 14.8, yaw=18, scale=1.4)
land.feature(cottage(rgb("#E8923A")), 0.4, 16.5, yaw=-8, scale=1.4)
for prop, x, z in ((target().rotate(y=25), 4.15, -0.4), (haystack(), 4.75, 0.9), (barrel(), -4.1, -0.5),
                   (crate().rotate(y=20), -4.3, 0.1), (barrel(), 3.2, 5.7), (crate(), -3.25, 5.8)):
    land.place(prop, x, z)
for side in (-1, 1):
    land.place(flagpole(1.5, ALLY_BLUE, 0.6) + block(0.22, 0.16, 0.22, STONE), side * 4.3, 1.9, y=0.001)
    for x, z, petals in ((1.5, 0.3, PINK), (2.1, 0.45, WHITE), (3.2, 0.2, FLAME), (3.5, -2.9, PINK), (3.8, -2.3, WHITE),
                         (1.8, -3.0, FLAME), (1.2, -5.8, WHITE), (2.4, -5.9, PINK), (3.4, -5.8, FLAME)):
        land.place(flowers(petals), side * x, z + 0.12 * side, x * 90)
    land.place(fence(2.1), side * 2.7, -6.5, yaw=90, y=0.001)
    land.reserve(rectangle(side * 2.7, -6.5, 1.1, 0.1))


def in_view(x, z):
    return max(abs(x) - 5.6 - 0.17 * z, z - 19, -12 - z)


trees = [leafy_tree(LEAF), leafy_tree(rgb("#5FBF3A"), fruit=FLAME), leafy_tree(PINK), pine(rgb("#35A862"))]
far_trees = [distant_tree(LEAF), distant_tree(rgb("#5FBF3A")), pine(rgb("#35A862"), tiers=2)]
land.scatter(trees, within(in_view, outside(rectangle(0, -1, 4.7, 10.5))), 38, (1.0, 1.45), 0.72)
land.scatter([bush(LEAF), bush(GRASS, WHITE), bush(LEAF, PINK), bush(LEAF, FLAME), rock(STONE, 1)],
             within(in_view, rectangle(0, 0, 6, 11)), 60, (0.8, 1.3), 0.65)
land.scatter(far_trees, within(outside(in_view), grown(in_view, 2.8), rectangle(0, 5, 12, 15)), 48, (1.2, 1.7), 0.7)
land.scatter(far_trees, rectangle(0, 25, 12, 6), 44, (1.6, 2.4), 0.7)
grass = within(rectangle(0, -2, 5, 9), outside(grown(union(paths, *pads), 0.15)))
land.sprinkle([tuft(DEEP_GRASS.lighten(0.1), 0.16)], grass, 90)
land.sprinkle([daisy(WHITE), daisy(FLAME, FIRE), daisy(PINK)], within(grass, blotches(1.4, 0.2, 4)), 80)
land.sprinkle([flagstone(PAVING.mix(GRAVEL, 0.4), 0.16)], within(grown(paths, -0.2), outside(union(*pads))), 80)
for x in range(-20, 21, 5):
    land.place(hill(DEEP_GRASS, LAWN), x, 37 + x % 4, x * 50, 9, y=-0.1)
land.save("home")
