"""The boss's lair: a paved hall in a crystal cave, heaped with its hoard."""

from _battlefield import *
from _props import *

CAVE, PAVING = rgb("#443C72"), rgb("#8582B0")
VENOM, AMETHYST = rgb("#3DE8C0"), rgb("#C463FF")

land = battlefield(mottled(CAVE, rgb("#3A3566")), rgb("#9490C0"), seed=6)
hall = rectangle(0, 0, 4, 9)
land.paint(ragged(grown(hall, 0.35), 0.25), rgb("#67638F"))
for row in range(18):
    z = row - 8.5
    edges = sorted({-4, 4, *(x + row % 2 / 2 for x in range(-4, 4))})
    for left, right in zip(edges, edges[1:]):
        x = (left + right) / 2
        if abs(x) > 3 and land.dice.random() < 0.22:
            continue
        tone = PAVING.mix(rgb("#A79CB8"), 0.7) if abs(x) < 1.1 else PAVING.shade(1 - 0.012 * x * x)
        slab = panel(right - left - 0.06, 0.93, tone.shade(land.dice.uniform(0.94, 1.04)))
        land.lay(slab.rotate(x=-90).move(y=-0.002), x, z)

rune = glow(VENOM.mix(PAVING, 0.35))
seal = merge(lathe([(radius + 0.08, 0), (radius, 0)], rune, 32) for radius in (2.55, 2.0))
seal += sheet(star_outline(0.17, 0.09, 2), rune).rotate(x=-90).move(z=2.31).around(16)
land.lay(seal.move(y=0.008), 0, 2.4)

pools = ragged(union(oval(5.9, 3.2, 1.4, 1.9), oval(-5.6, -1.2, 1.2, 1.9), oval(0, 11.6, 3.8, 1.2)), 0.14, 1.3)
land.flood(pools, CAVE.shade(0.7), glow(rgb("#1FAE9C")), glow(rgb("#8CFFD2")))
land.light(pools, rgb("#2BB8A8"), 0.7)

torch = brazier(PAVING, 0.85, flame(rgb("#1FC8D8"), rgb("#D8FFF0")))
for x, z in ((4.4, 5.6), (-4.4, 5.6), (4.4, 0.7), (-4.4, 1.4), (4.35, -4), (-4.35, -4)):
    land.feature(torch, x, z)
    land.light(oval(x, z, 0.3), rgb("#3FC8D0"), 1.0)
for x, z, size in ((3.9, 7.6, 1.7), (-3.9, 7.8, 1.8), (-4.8, 3.6, 1.3), (4.7, -1.7, 1.2), (5.1, 8.8, 1.2),
                   (-3.6, -7.5, 1.1), (3.6, -7.7, 1.1)):
    land.feature(gold_heap(), x, z, z * 40, size)
land.feature(ribcage(), 0.5, 14.5, yaw=75, scale=3)
land.feature(skull(), -2.8, 13.6, yaw=30, scale=2.8)

spike = lumpy(lathe([(0.45, -0.05), (0.27, 0.6), (0, 1.6)], sides=5), 0.06, 2).gradient(CAVE.lighten(0.12), PAVING.lighten(0.25))
spikes = spike + spike.scale(0.55).move(0.42, 0, -0.15)
gems = [crystals(AMETHYST), crystals(AMETHYST), crystals(rgb("#4FC3FF"))]
land.scatter(gems, SURROUNDS, 20, (1.2, 2.0))
land.scatter([spikes], SURROUNDS, 30, (0.8, 1.4), 0.75)
land.scatter(gems + [rock(CAVE.lighten(0.15), 1), rock(CAVE.lighten(0.2), 2), mushroom(glow(VENOM))],
             VERGE, 52, (0.6, 1.1), 0.7)
land.scatter([spikes, spikes, gems[0]], WINGS, 40, (1.2, 1.9), 0.75)
land.scatter([spikes, spikes, gems[0]], DISTANCE, 56, (1.7, 2.8))
for x, z in land.spots(within(FIELD, outside(oval(0, 2.4, 3.1))), 14):
    land.lay(crack(rgb("#67638F")).move(y=0.004), x, z, x * 100, 0.8)
close_horizon(land, peak(CAVE, CAVE.lighten(0.1)))
land.save("lair")
