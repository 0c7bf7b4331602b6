"""The snow: white drifts and firs around a trampled field, kept blue so that white soldiers stand out."""

from _battlefield import *
from _props import *

PACKED, FIR, SLEET = rgb("#9BBFE6"), rgb("#23876F"), rgb("#8E9DBC")

land = battlefield(mottled(SNOW, rgb("#E2EEFC")), rgb("#A4BCE6"), seed=5)
track = road(0.9)
field = ragged(CLEARING, 0.4, 1.5)
land.paint(grown(field, 0.18), rgb("#CBE0F6"))
land.paint(field, mottled(PACKED, rgb("#92B6E2")))
land.paint(patches(1), rgb("#A8CAEC"))
land.paint(grown(track, 0.13), rgb("#C6DDF2"))
land.paint(track, mottled(rgb("#97A6C6"), rgb("#8FA0C2"), 1.5))
lake = ragged(union(oval(5.9, 1.2, 1.6, 2.3), oval(0.5, 12, 4.2, 1.5)), 0.15, 1.4)
land.flood(lake, rgb("#BFDDF7"), rgb("#BDF4FF"), rgb("#62CDF2"), depth=0.1)
for x, z, yaw in ((5.2, 1.6, 60), (5.3, 0.3, 130), (1.5, 11.9, 10), (-1.3, 12.1, 200)):
    land.place(crack(WHITE), x, z, yaw, 1.1, y=-0.085)

cabin = cottage(SNOW, WOOD, glow(FLAME))
land.feature(cabin, -4.6, 7.9, yaw=-18, scale=1.2)
land.feature(cabin, 3.4, 15, yaw=15, scale=1.3)
land.feature(snowman(), -4.6, 1.4, yaw=-25, scale=1.25)
land.feature(snowman(), 3.7, 7.1, yaw=15)
land.feature(tent(ALLY_BLUE), 3.75, -7.9, yaw=20, scale=0.95)
for x, z in ((-4.25, 4.3), (4.25, -3.4), (-4.25, -3.0)):
    land.place(fence(2.1, WOOD, SNOW), x, z, y=0.001)
    land.reserve(rectangle(x, z, 0.1, 1.1))
for prop, x, z in ((barrel(), -3.3, -7.2), (crate(), -3.6, -7.8), (barrel(), -3.3, 6.95)):
    land.place(prop, x, z)

drift = lathe([(0.45, 0), (0.3, 0.16), (0, 0.23)], sides=7).gradient(rgb("#D5E6FA"), WHITE)
firs = [pine(FIR, SNOW), pine(FIR.shade(0.85), SNOW), pine(FIR.lighten(0.1), SNOW)]
for x, z in ((4.75, -1.6), (4.7, 4.3), (4.8, -5.2), (-4.75, -1.2), (-4.7, -5.0), (-5.1, 3.4)):
    land.place(firs[0], x, z, z * 70, 1.05)
land.scatter(firs, SURROUNDS, 42, (0.85, 1.35), 0.72)
land.scatter([rock(SLEET, 1, SNOW), rock(SLEET, 2, SNOW), crystals(rgb("#63D4FF")), drift, firs[0].scale(0.55)],
             VERGE, 60, (0.7, 1.15), 0.65)
land.scatter([pine(FIR, SNOW, 2)], WINGS, 36, (1.1, 1.6), 0.75)
land.scatter([pine(FIR, SNOW, 2)], DISTANCE, 48, (1.4, 2.2))
open_snow = within(CLEARING, outside(grown(track, 0.4)))
for x, z in land.spots(open_snow, 30):
    land.lay(streak(rgb("#CFE4F7")), x, z, land.dice.uniform(-25, -5), land.dice.uniform(0.6, 1.1))
land.sprinkle([pebble(rgb("#E4F0FC")), tuft(rgb("#7FA8C4"), 0.14)], open_snow, 40)
land.sprinkle([flagstone(rgb("#A9B8D4")), flagstone(rgb("#8494B8"), 0.15)], grown(track, -0.2), 54)
close_horizon(land, peak(SLEET, SNOW))
land.save("snow")
