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


def battlefield(color, shadow, seed):
    land = Landscape(color, shadow, seed)
    land.reserve(union(FIELD, CASTLES))
    land.shade(lambda x, z: CASTLES(x + 0.25, z - 0.05), 0.4, 0.9)
    return land


def close_horizon(land, peak):
    """Rings the map with hills, so that no camera sees where the ground ends."""
    for z in (-31, 33):
        for x in range(-18, 19, 6):
            land.place(peak, x, z + land.dice.uniform(-1.5, 1.5), land.dice.uniform(0, 360),
                       land.dice.uniform(6, 7.5), y=-0.1)
