"""The regional dragon: a wingless serpent with antlers, whiskers and a golden mane, swimming through the air."""

from figures import wyrm
from figures.figure import *
from figures.flyer import drop
from figures.parts import *
from kit import *

# The joints from the chest to the tip of the tail, as (y, z, radius).
JOINTS = [
    (0.72, 0.14, 0.135),
    (0.63, -0.08, 0.14),
    (0.74, -0.3, 0.135),
    (0.9, -0.48, 0.125),
    (0.88, -0.72, 0.11),
    (0.72, -0.9, 0.09),
    (0.7, -1.1, 0.065),
    (0.82, -1.26, 0.035),
]
COILS = [f"coil_{i}" for i in range(len(JOINTS) - 1)]


def add_coils(dragon):
    parent = "body"
    for name, front, back in zip(COILS, JOINTS, JOINTS[1:]):
        front, back = Vec(*front), Vec(*back)
        beyond = lerp(back, front, 1.35)
        coil = spine([lerp(front, back, 1.12), front, (beyond.x, beyond.y, front.z * 0.6)], belly=wyrm.BELLY)
        y, z, radius = lerp(front, back, 0.5)
        dragon.add(name, coil + crest([(y + radius, z, 25)], radius * 1.15, GOLD), (0, front.x, front.y), parent)
        parent = name
    dragon.attach(parent, (fan(flame(0.26, 0.07), (-35, 35)) + flame(0.36, 0.085)).rotate(x=-55).move(0, 0.8, -1.24))


def leg(y, z):
    limb = tube(
        [(0.08, y, z, 0.06), (0.22, y - 0.08, z - 0.03, 0.042), (0.24, y - 0.14, z + 0.08, 0.044)],
        TEAM_SHADE,
        4,
        caps=True,
    )
    return (limb + wyrm.talons((0.24, y - 0.14, z + 0.07), 0.05, GOLD)).pair()


def build():
    dragon = Figure()
    neck = spine([(0.66, 0.02, 0.1), (0.73, 0.16, 0.138), (0.88, 0.24, 0.125), (1.08, 0.24, 0.11)], belly=wyrm.BELLY)
    dragon.add("body", neck + leg(0.8, 0.2), (0, 0.72, 0.14), "root")
    add_coils(dragon)
    dragon.attach(COILS[4], leg(0.84, -0.76))
    wear = wyrm.add_head(dragon, (0, 1.15, 0.3), 1.08, snout=1.15)
    antler = tube([(0.08, 0.13, -0.02, 0.036), (0.15, 0.3, -0.1, 0.03), (0.17, 0.44, -0.24, 0)], GOLD, 4) + spike(
        (0.14, 0.27, -0.09), (0.27, 0.38, -0.04), 0.028, GOLD, 3
    )
    whisker = tube(
        [(0.09, -0.04, 0.31, 0.016), (0.24, 0.0, 0.33, 0.016), (0.33, -0.1, 0.27, 0.013), (0.44, -0.06, 0.22, 0)],
        GOLD,
        3,
    )
    mane = fan(spike((0, 0.12, -0.05), (0, 0.33, -0.17), 0.085, CREAM, 3), (-140, -100, -60, 0, 60, 100, 140))
    wear((antler + whisker).pair(), mane)
    animate(dragon)
    return dragon


def slither(clip, period, sway):
    clip.move("root", y=wave(0.04, period)).rotate("body", y=wave(sway * 0.8, period, 0.3)).rotate(
        "head", y=wave(-sway * 0.8, period, 0.3)
    )
    for i, coil in enumerate(COILS):
        clip.rotate(coil, x=wave(sway * 0.3, period, 0.25 - i * 0.16), y=wave(sway, period, -i * 0.16))
    return clip


def animate(dragon):
    clip = slither(dragon.clip("Idle", 2.0), 2.0, 12).rotate("jaw", x=8)
    clip.rotate("body", y=20).rotate("head", y=-20)
    blink(clip, 1.4)

    slither(dragon.clip("Walk", 0.6), 0.6, 14).rotate("head", x=-6)

    clip = slither(dragon.attack_clip(), 1.0, 12).move("body", z=strike(-0.12, 0.14)).rotate("body", x=strike(-20, 22))
    clip.rotate(COILS[0], x=strike(20, -22)).rotate("head", x=strike(-12, -20)).rotate("jaw", x=strike(0, 38, 4))

    clip = (
        dragon.clip("Die", 0.8)
        .move("root", x=reach(0.75, 0.5))
        .rotate("jaw", x=reach(25))
        .rotate("head", y=reach(15), z=reach(-25))
    )
    drop(dragon, clip, "z", range(70, 106, 3))

    clip = slither(dragon.clip("Dance", 1.2), 0.6, 20).move("root", y=hops(0.14, 0.6))
    clip.rotate("head", x=-16, z=wave(14, 1.2)).rotate("jaw", x=24)

    slither(dragon.clip("Lose", 2.0), 2.0, 8).move("root", y=-0.15).rotate("head", x=32).scale("eyes", 1, 0.45, 1)

    clip = slither(dragon.clip("Upgrade", 0.8), 0.8, 18).rotate("head", x=cheer(-25)).rotate("jaw", x=cheer(32))
    clip.move("root", y=leap_and_spin(clip))


build().save("long_dragon")
