"""The three castle weapons. Each stands on a round base and fires towards +Z."""

from kit import *

HIT = 0.5
BRONZE = rgb("#E0A23C")


def mounted(weapon, height, muzzle, base_color, kick):
    """A weapon, modelled around its own pivot, on a base; it rears up, fires and recoils by `kick`."""
    base = lathe([(0.36, 0, IRON), (0.36, 0.06, base_color), (0.31, 0.12), (0, 0.12)], sides=10, crease=40)
    cheeks = box(0.07, height, 0.34, WOOD_DARK, taper=0.6).move(0.18, 0.08 + height / 2).pair()
    model = Model()
    model.add("base", base + cheeks)
    model.add("weapon", weapon.move(y=height), pivot=(0, height, 0), parent="base")
    model.add("shoot", pivot=(0, height, muzzle), parent="weapon")
    model.clip("Idle", 3).rotate("base", y=wave(7, 3)).rotate("weapon", x=wave(2, 1.5, around=-8))
    attack = model.clip("Atk", 1).event("Hit", HIT)
    attack.rotate("weapon", x=keys((0, -8), (HIT, -4), (HIT + 0.07, -22, ease_out), (1, -8)))
    attack.move("weapon", z=keys((0, 0), (HIT, 0.03), (HIT + 0.07, -kick, ease_out), (1, 0)))
    return model, attack


def ballista():
    limb = tube([(0, 0.03, 0.26, 0.05), (0.22, 0.03, 0.23, 0.045), (0.36, 0.03, 0.13, 0.035, GOLD),
                 (0.44, 0.03, 0.02, 0.02)], WOOD_LIGHT, caps=True)
    stock = box(0.2, 0.1, 0.74, WOOD) + box(0.24, 0.15, 0.1, IRON).move(z=0.26)
    model, attack = mounted(stock + limb.pair(), 0.36, 0.45, WOOD, 0.07)
    string = tube([(0.43, 0.4, 0.02, 0.014), (0, 0.43, -0.28, 0.014)], CREAM, 3).pair()
    bolt = (cylinder(0.028, 0.62, CREAM, 4) + cone(0.08, 0.2, STEEL, 4, caps=True).move(y=0.6)).rotate(x=90)
    model.add("string", string, pivot=(0, 0.4, 0.02), parent="weapon")
    model.add("bolt", bolt.move(y=0.45, z=-0.28), pivot=(0, 0.45, 0), parent="weapon")
    attack.scale("string", 1, 1, keys((0, 1), (HIT - 0.04, 1.3), (HIT + 0.02, 0.05), (0.7, 0.05), (1, 1)))
    attack.scale("bolt", keys((HIT - 0.03, 1), (HIT, 0.01), (0.8, 0.01), (1, 1)))
    return model


def cannon(radius, length, metal, bands, base_color):
    r, back = radius, -length * 0.42
    profile = [(0, -0.1, metal), (0.75, -0.03), (1.05, 0.13), (1.05, 0.28, bands), (1.14, 0.3), (1.14, 0.38),
               (1, 0.4, metal), (0.85, 0.82, bands), (1.1, 0.86), (1.1, 1), (0.7, 1, INK), (0, 0.8)]
    barrel = lathe([(row[0] * r, back + row[1] * length, *row[2:]) for row in profile], sides=10, crease=50)
    barrel += sphere(r * 0.32, bands, 6, 3).move(y=back - length * 0.12)
    wheel = lathe([(0.17, 0, IRON), (0.17, 0.07, WOOD_LIGHT), (0.06, 0.07, GOLD), (0, 0.11)], sides=10, crease=40)
    model, attack = mounted(barrel.rotate(x=90), 0.24 + r, length * 0.6, base_color, 0.14)
    model.attach("base", wheel.rotate(z=-90).move(0.22, 0.24).pair())
    swell = keys((0.15, 1), (HIT, 1.22), (HIT + 0.07, 0.92), (0.8, 1))
    attack.scale("weapon", swell, swell, keys((0.15, 1), (HIT, 0.85), (HIT + 0.07, 1.12), (0.8, 1)))
    return model


ballista().save("turrets/ballista")
cannon(0.145, 0.64, BRONZE, GOLD_DARK.shade(0.75), WOOD).save("turrets/small_cannon")
cannon(0.21, 0.84, IRON, GOLD, STEEL_DARK).save("turrets/big_cannon")
