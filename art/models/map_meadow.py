"""The meadow: a farm track between fences, with a mill stream behind the enemy."""

from _battlefield import *
from _props import *

LAWN, DEEP_GRASS = rgb("#98D253"), rgb("#69B942")
TRACK = rgb("#E3C283")
PINK = rgb("#FFA6CE")

land = battlefield(mottled(DEEP_GRASS, rgb("#5BAE45")), rgb("#8CA8B8"), seed=3)
track = road(0.75)
land.paint(ragged(CLEARING, 0.35, 1.7), mottled(LAWN, rgb("#8BCB4E")))
land.paint(patches(1), rgb("#A2D85A"))
land.paint(grown(track, 0.12), rgb("#B5C25A"))
land.paint(track, mottled(TRACK, rgb("#DAB474"), 1.6))
stream = ragged(union(trail(0.8, (-14, 9), (-7, 11.3), (-2, 10.9), (3, 11.4), (6.2, 9.6), (14, 10)),
                      oval(-5.7, -1.2, 1.45, 2.0)), 0.12, 1.6)
land.flood(stream, rgb("#D9BC7C"), rgb("#8FE3F5"), WATER)

land.place(bridge(2), 2.9, 11.3, y=0.01)
land.feature(windmill(), 4.35, 7.5, yaw=-10, scale=1.1)
land.feature(tent(ENEMY_RED), -4.1, 7.9, yaw=-15)
land.feature(tent(ALLY_BLUE), 3.75, -7.9, yaw=20, scale=0.95)
land.feature(cottage(rgb("#E8923A")), -3.2, 13.6, yaw=-12, scale=1.3)
land.feature(cottage(rgb("#E8923A")), 3.6, 14.2, yaw=20, scale=1.2)
for x, z in ((4.25, 3.9), (4.25, -2.6), (-4.25, 3.2), (-4.25, -4.9)):
    land.place(fence(2.1), x, z, y=0.001)
    land.reserve(rectangle(x, z, 0.1, 1.1))
for prop, x, z in ((haystack(), 5.0, 4.7), (haystack().scale(0.75), 4.9, 3.7), (barrel(), -3.3, 7.0),
                   (crate(), -3.35, -7.2), (barrel(), -3.7, -7.7), (crate().rotate(y=30), -3.3, -8.2)):
    land.place(prop, x, z)
for x, z in ((-5.0, -0.6), (-5.25, -1.7), (-4.85, -1.3)):
    land.place(disc(0.17, LEAF.lighten(0.15), 7) + daisy(PINK).move(y=0.02), x, z, y=-0.14)

for x, z, size in ((4.85, 1.3, 1.15), (5.0, -0.4, 1.0), (4.8, -4.6, 1.0), (-4.95, 1.5, 1.0), (-4.85, -4.0, 0.95)):
    land.place(leafy_tree(LEAF.mix(GRASS, x * z % 1)), x, z, z * 70, size)

trees = [leafy_tree(LEAF), leafy_tree(rgb("#5FBF3A"), fruit=FLAME), leafy_tree(rgb("#37994A")), pine(rgb("#35A862"))]
far_trees = [distant_tree(LEAF), distant_tree(rgb("#5FBF3A")), pine(rgb("#35A862"), tiers=2)]
land.scatter(trees + [leafy_tree(PINK)], SURROUNDS, 32, (0.9, 1.25), 0.72)
land.scatter([bush(LEAF), bush(GRASS, WHITE), bush(LEAF, PINK), rock(STONE, 1)], VERGE, 52, (0.8, 1.3), 0.55)
land.scatter([mushroom(rgb("#FF9A3C")), flowers(WHITE), flowers(PINK), tuft(LAWN), tuft(LAWN)], VERGE, 40, spacing=0.6)
land.scatter(far_trees, WINGS, 40, (1.1, 1.5), 0.7)
land.scatter(far_trees, DISTANCE, 50, (1.4, 2.1), 0.75)
grass = within(grown(FIELD, 0.8), outside(grown(track, 0.25)))
land.sprinkle([tuft(DEEP_GRASS.lighten(0.1), 0.14)], grass, 70)
land.sprinkle([daisy(WHITE), daisy(FLAME, FIRE)], within(grass, blotches(1.6, 0.3, 4), outside(grown(FIELD, -1.7))), 46)
land.sprinkle([pebble(rgb("#D9C9A8")), flagstone(rgb("#EFD7A2"), 0.15)], grown(track, -0.15), 44)
close_horizon(land, hill(DEEP_GRASS, LAWN))
land.save("meadow")
