"""The volcano: a shelf of ash between two rivers of lava. The field stays grey, so that red soldiers stand out."""

from _battlefield import *
from _props import *

ASH, CINDER = rgb("#958A9A"), rgb("#66546C")
LAVA, WHITE_HOT = glow(rgb("#FF5A14")), glow(rgb("#FFC733"))


def vent():
    cone_ = lathe([(1, -0.05, CINDER), (0.62, 0.45, CINDER.lighten(0.1)), (0.42, 0.95, rgb("#B8452A")),
                   (0.3, 0.86, WHITE_HOT), (0, 0.86)], sides=8)
    flow = tube([(0, 0.9, -0.33, 0.09), (0.04, 0.5, -0.55, 0.1), (-0.06, 0.22, -0.74, 0.12), (0, 0, -0.95, 0.17)], sides=4)
    return lumpy(cone_, 0.035, 1) + (flow + flow.rotate(y=115) + flow.rotate(y=-140)).gradient(LAVA, WHITE_HOT)


land = battlefield(mottled(CINDER, rgb("#72586C")), rgb("#A094B0"), seed=11)
track = road(-0.65)
land.paint(ragged(CLEARING, 0.35, 1.4), mottled(ASH, rgb("#8D8293")))
land.paint(patches(-1), rgb("#867A8C"))
land.paint(grown(track, 0.12), rgb("#706476"))
land.paint(track, mottled(rgb("#A8989A"), rgb("#A08F94"), 1.5))
lava = ragged(union(trail(0.68, (14, -19), (5, -14), (5.2, -9), (4.95, -4), (5.9, -0.8), (5.0, 2.8), (6.0, 6.5), (4.4, 10.6), (0, 11)),
                    trail(0.68, (-14, -17), (-4.6, -13), (-5.4, -7), (-5.7, -3.5), (-4.95, 0), (-5.9, 3.6), (-5.2, 7), (-4.4, 10.4),
                          (0, 11), (-0.5, 14))), 0.14, 1.3)
land.flood(lava, rgb("#5A2A2E"), LAVA, WHITE_HOT, depth=0.2)
land.light(lava, rgb("#E8642C"), 0.65)

land.feature(vent(), -0.5, 14.2, scale=2.3)
land.feature(vent(), 4.1, 7.9, yaw=20, scale=1.05)
land.place(vent(), -1, -15, yaw=170, scale=2.2)
land.feature(ribcage(), -4.6, 3.7, yaw=-8)
land.feature(skull(), 4.6, -0.7, yaw=25, scale=1.2)
for x, z in ((3.3, -7.1), (-3.3, -7.1), (-3.4, 7.0)):
    land.place(brazier(ASH), x, z)
    land.light(oval(x, z, 0.2), FIRE, 0.9)
for x, z in land.spots(within(grown(lava, -0.45), rectangle(0, 2, 8, 11)), 22):
    land.place(rock(CINDER.shade(0.8), 3).scale(1, 0.5, 1), x, z, x * 90, land.dice.uniform(0.25, 0.5), y=-0.2)

columns = basalt(CINDER.shade(0.9), ASH)
land.scatter([columns, columns, dead_tree(rgb("#3A2C3C"))], SURROUNDS, 44, (0.9, 1.5), 0.75)
land.scatter([rock(CINDER, 1), rock(CINDER.lighten(0.12), 2), crystals(rgb("#FF9426")), columns.scale(0.65)],
             VERGE, 56, (0.55, 1.05), 0.7)
crags = [columns, peak(CINDER, ASH), rock(CINDER, 2).scale(1.5)]
land.scatter(crags, WINGS, 34, (1.1, 1.7), 0.75)
land.scatter(crags, DISTANCE, 44, (1.5, 2.6))
ash = within(CLEARING, outside(grown(track, 0.5)))
land.sprinkle([crack(rgb("#62566A"))], ash, 20)
land.sprinkle([crack(glow(rgb("#FF8A2A")))], within(grown(FIELD, 0.3), outside(grown(FIELD, -0.7))), 20)
land.sprinkle([pebble(rgb("#6E6276"))], ash, 36)
land.sprinkle([flagstone(rgb("#B5A6A6")), flagstone(rgb("#94858C"), 0.16)], grown(track, -0.2), 54)
close_horizon(land, peak(CINDER, rgb("#8A4038")))
land.save("volcano")
