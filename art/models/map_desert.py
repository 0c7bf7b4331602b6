"""The desert, with its tombs and bones, and its regional twin, a caravan road between pagodas."""

import math

from _battlefield import *
from _props import *

DUNE, FLOOR = rgb("#F6CE7E"), rgb("#E6B468")
CLAY, SANDSTONE = rgb("#D9804A"), rgb("#FFCF80")


def desert():
    land = battlefield(mottled(DUNE, rgb("#F0BE6A")), rgb("#C49C98"), seed=8)
    track = road(-0.8)
    land.paint(grown(ragged(CLEARING, 0.4, 2.1), 0.14), rgb("#D9A05A"))
    land.paint(ragged(CLEARING, 0.4, 2.1), mottled(FLOOR, rgb("#E2AC62")))
    land.paint(patches(-1), rgb("#ECBF74"))
    land.paint(track, mottled(rgb("#CF9659"), rgb("#D59E60"), 1.5))
    dunes = within(lambda x, z: math.sin(z * 1.5 + x * 0.6 + ripple(x, z, 3)) + 0.3, outside(grown(CLEARING, 0.7)),
                   rectangle(0, 3, 10, 16))
    land.paint(dunes, rgb("#FADB94"))
    oasis = ragged(union(oval(5.9, 2.2, 1.55, 2.0), oval(-1.5, 12, 2.4, 1.2)), 0.12, 1.5)
    land.paint(ragged(grown(oasis, 0.42), 0.15, 0.9), rgb("#9CC653"))
    land.flood(oasis, SANDSTONE, rgb("#8FF0E0"), rgb("#27BCD6"))
    for x, z, yaw in ((4.9, 4.5, 20), (4.75, -0.2, -40), (5.9, 5.2, 100), (1.4, 11.6, 170), (-4.2, 11.2, 0)):
        land.place(palm(), x, z, yaw, 1.05)
    land.feature(tent(ALLY_BLUE), -3.75, -7.9, yaw=-20, scale=0.95)
    for prop, x, z in ((barrel(), 3.3, -7.2), (crate(), 3.6, -7.8), (crate(), 3.25, 7.0)):
        land.place(prop, x, z)
    for x, z, size in ((-6.6, -2.2, 1.5), (-6.2, -5.8, 1.2), (-7.4, 1.8, 1.4)):
        land.place(mesa(CLAY, 3), x, z, z * 50, size)
    sand = within(grown(FIELD, 2), outside(grown(track, 0.4)))
    for x, z in land.spots(within(sand, outside(grown(oasis, 0.9))), 46):
        land.lay(streak(rgb("#D9A35C")), x, z, land.dice.uniform(5, 25), land.dice.uniform(0.7, 1.3))
    land.sprinkle([flagstone(rgb("#E3B678")), flagstone(rgb("#DDAC6E"), 0.26)], grown(track, -0.25), 48)
    land.sprinkle([pebble(CLAY.lighten(0.25)), tuft(rgb("#B5A548"), 0.15)], sand, 44)
    close_horizon(land, mesa(CLAY, 1).scale(0.9))
    return land


def finish(land, name, tall, small):
    mesas = [mesa(CLAY, 1), mesa(CLAY.lighten(0.1), 2).scale(1, 0.7, 1)]
    land.scatter(mesas, SURROUNDS, 15, (0.8, 1.4), 0.8)
    land.scatter(tall, union(SURROUNDS, VERGE), 18, (0.85, 1.25))
    land.scatter(small + [rock(CLAY, 1), rock(CLAY.lighten(0.2), 2), tuft(rgb("#A9B048"))], VERGE, 58, (0.65, 1.2), 0.65)
    land.scatter(mesas + tall[:1], WINGS, 26, (1.1, 1.7), 0.75)
    land.scatter(mesas + tall[:1], DISTANCE, 26, (1.3, 2.3))
    land.save(name)


tombs = desert()
tombs.feature(pyramid(SANDSTONE), -4.9, 8.3, yaw=-14, scale=1.25)
tombs.feature(pyramid(SANDSTONE), 4.2, 14.5, yaw=20, scale=2)
tombs.feature(tent(ENEMY_RED), 4.3, 7.9, yaw=15)
tombs.feature(ribcage(), -4.75, 0.6, yaw=8, scale=1.15)
tombs.feature(skull(), -4.6, -0.55, yaw=-20, scale=1.15)
for x, z in ((-4.5, 4.6), (4.4, -3.6), (-4.4, -3.6)):
    tombs.place(obelisk(SANDSTONE), x, z, yaw=10)
for x, z in ((-4.6, 2.7), (-4.5, -2.2), (4.5, -2.2), (-4.5, -5.3), (4.45, -5.2)):
    tombs.place(cactus(), x, z, z * 8, 1.1)
finish(tombs, "desert", [cactus(), cactus().scale(0.8)], [barrel_cactus()])

caravan = desert()
caravan.feature(pagoda(3), -4.6, 7.9, yaw=-14, scale=1.25)
caravan.feature(pagoda(1), 4.4, 7.9, yaw=14, scale=1.2)
caravan.feature(pagoda(3), 4.2, 14.5, yaw=20, scale=1.6)
caravan.feature(pagoda(1), -5.1, 0.4, yaw=-8)
for x, z in ((-4.4, 4.6), (-4.4, 2.2), (4.35, -2.4), (-4.35, -2.4), (4.3, -5), (-4.3, -5)):
    caravan.place(lantern_post(), x, z)
finish(caravan, "desert_regional", [distant_tree(rgb("#FFB82E")), leafy_tree(rgb("#FFB82E")), bamboo(), bamboo()],
       [bush(rgb("#8FB848"))])
