"""What the battle maps have in common: the field, the castles' ground, the road and the zones that the cameras see."""

import math

from _landscape import *

FIELD = rectangle(0, 0, 4.05, 6.6)
CASTLES = union(rectangle(0, -7.7, 2.8, 1.2, 0.4), rectangle(0, 7.7, 2.8, 1.2, 0.4))
CLEARING = rectangle(0, 0, 3.9, 7.4, 1.6)


def _in_battle_view(x, z):
    """What a phone sees, which widens towards the top of the screen."""
    return max(abs(x) - 5.7 - 0.14 * z, z - 17, -11 - z)


# From the most looked-at to the least: beside the field, the rest of a phone's view, and what only tablets, tall
# phones and the end-of-battle cameras see.
VERGE = within(grown(union(FIELD, CASTLES), 1.1), _in_battle_view)
SURROUNDS = within(grown(_in_battle_view, 0.5), outside(grown(FIELD, 0.75)))
WINGS = within(outside(grown(_in_battle_view, 0.3)), grown(_in_battle_view, 2.6), rectangle(0, 2, 12, 15))
DISTANCE = union(rectangle(0, 22, 11, 6), rectangle(0, -18.5, 8.5, 7.5))


def road(sway, half_width=0.85):
    """Winds from gate to gate and widens before each."""
    def distance(x, z):
        middle = sway * math.sin(z * math.pi / 6.5) * smoothstep(7, 4, abs(z))
        return max(abs(x - middle) - half_width, abs(z) - 7)

    return ragged(union(distance, oval(0, -7.3, 3.2, 2.0), oval(0, 7.3, 3.2, 2.0)), 0.1, 1.1)


def patches(side):
    """Rounded patches on either side of the road; `side` (1 or -1) mirrors them."""
    spots = ((2.5, 4.4, 0.95), (1.9, 3.7, 0.6), (-2.4, 2.6, 1.0), (-2.9, 1.8, 0.6), (2.7, -0.2, 0.8), (-2.6, -1.9, 0.7),
             (1.9, -3.5, 1.05), (2.7, -4.1, 0.65), (-2.7, -4.7, 0.75))
    return union(*(oval(x * side, z, radius, radius * 0.85) for x, z, radius in spots))


def battlefield(color, shadow, seed):
    land = Landscape(color, shadow, seed)
    land.reserve(union(FIELD, CASTLES, rectangle(0, -9, 2.8, 0.5)))
    land.shade(lambda x, z: CASTLES(x + 0.25, z - 0.05), 0.4, 0.9)
    return land


def close_horizon(land, peak):
    """Rings the map with hills, so that no camera sees where the ground ends."""
    for z in (-31, 33):
        for index, x in enumerate(range(-16, 17, 4)):
            behind = index % 2
            land.place(peak, x, z * (1 + 0.2 * behind), land.dice.uniform(0, 360),
                       land.dice.uniform(5, 6) + 4 * behind, y=-0.1)
