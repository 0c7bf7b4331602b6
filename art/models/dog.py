"""The war dog: pricked ears, a white muzzle and a brush of a tail. The only figure on four legs."""

from figures import TIERS, by_tier, face
from figures.figure import *
from figures.parts import *
from kit import *

HEAD = Vec(0, 0.48, 0.22)
PAWS = ("fore_l", "fore_r", "hind_l", "hind_r")


def add_head(dog, tier):
    skull = lathe(
        [(0, -0.17), (0.13, -0.135), (0.19, -0.045, TEAM), (0.178, 0.07), (0.11, 0.155), (0, 0.18)], CREAM, 10, 180
    ).scale(1.1, 1, 0.98)
    muzzle = spine([(-0.05, 0.1, 0.07), (-0.055, 0.26, 0.05), (-0.055, 0.285, 0)], CREAM, sides=6, width=1.5)
    nose = sphere(0.036, INK, 4, 2).scale(1.5, 1, 1.1).move(0, -0.022, 0.275)
    ear = lathe([(0.09, 0), (0, 0.21)], TEAM_SHADE, 3, 0).paint_faces(
        lambda c, n: SKIN.shade(0.9) if n.z > 0.7 else None
    )
    cheek = spike((0.14, -0.06, 0), (0.27, -0.11, -0.03), 0.075, CREAM, 3)
    fang = spike((0.048, -0.08, 0.235), (0.05, -0.135, 0.24), 0.018, WHITE, 3)
    head = (
        polished(skull + muzzle, 0.4)
        + nose
        + (polished(ear, 0.5).rotate(x=-6, z=-32).move(0.115, 0.09, -0.02) + polished(cheek) + fang).pair()
    )
    head += face.brows(skull, 0.088, 0.098, 0.048, TEAM_DARK.shade(0.6), 20)
    if tier >= 2:
        plate = pillow([(0, -0.11), (0.085, 0.03), (0, 0.13), (-0.085, 0.03)], 0.07, by_tier(tier, None, STEEL, GOLD))
        head += plate.rotate(x=-62).move(0, 0.165, 0.07)
    if tier == 3:
        head += tube([(0, 0.16, 0.08, 0.042), (0, 0.24, 0.13, 0.03), (0, 0.31, 0.12, 0)], GOLD, 4)
    jaw = spine([(-0.115, 0.05, 0.045), (-0.125, 0.21, 0.028), (-0.12, 0.25, 0)], CREAM, sides=4, width=2)
    jaw = jaw.paint_faces(lambda c, n: face.MOUTH if n.y > 0.5 else None)
    dog.add("head", head.move(*HEAD), HEAD - (0, 0.08, 0.08), "body")
    dog.add("eyes", face.eyes(skull, 0.088, 0.038, 0.048, slant=0.3).move(*HEAD), HEAD + (0, 0.038, 0.15), "head")
    dog.add("jaw", polished(jaw).move(*HEAD), HEAD + (0, -0.1, 0.07), "head")


def build(tier):
    dog = Figure()
    trim = by_tier(tier, LEATHER_DARK, STEEL, GOLD)
    body = spine(
        [(0.3, -0.32, 0), (0.29, -0.25, 0.11), (0.28, -0.08, 0.125), (0.3, 0.1, 0.155), (0.33, 0.24, 0)], belly=CREAM
    )
    collar = lathe([(0.15, -0.035), (0.175, 0), (0.14, 0.04)], by_tier(tier, LEATHER_DARK, IRON, GOLD), 7)
    if tier >= 2:
        collar += spike((0, 0, 0.15), (0, -0.03, by_tier(tier, 0, 0.24, 0.27)), 0.045, STEEL, 3).around(7)
        barding = spine([(0.3, -0.14, 0.14), (0.31, -0.02, 0.158)], trim).keep(lambda c, n: n.y > 0)
        body += barding + crest(
            [(0.42, -0.19, 25), (0.45, -0.07, 20)], by_tier(tier, 0, 0.09, 0.15), by_tier(tier, None, STEEL_DARK, WHITE)
        )
    dog.add(
        "body",
        body + collar.rotate(x=52).move(0, 0.36, 0.12) + gem(0.04, GOLD).move(0, 0.23, 0.235),
        (0, 0.28, -0.15),
        "root",
    )
    add_head(dog, tier)
    leg = tube(
        [(0, 0.3, 0, 0.075), (0, 0.09, 0, 0.044, by_tier(tier, CREAM, CREAM, GOLD)), (0, 0.005, 0.015, 0.066)],
        TEAM_SHADE,
        5,
        caps=True,
    )
    dog.add_pair("fore", leg.move(0.095, 0, 0.1), (0.095, 0.26, 0.1), "body")
    dog.add_pair("hind", leg.move(0.09, 0, -0.2), (0.09, 0.26, -0.2), "body")
    brush = tube(
        [(0, 0.32, -0.27, 0.035), (0, 0.42, -0.39, 0.08), (0, 0.53, -0.42, 0.066, CREAM), (0, 0.65, -0.38, 0)], TEAM, 5
    )
    dog.add("tail", brush, (0, 0.32, -0.27), "body")
    animate(dog)
    return dog


def animate(dog):
    clip = dog.clip("Idle", 2.0).rotate("tail", z=wave(26, 0.5, 0.25)).rotate("jaw", x=wave(5, 0.4, around=18))
    clip.rotate("head", x=wave(2, 1, around=-8), z=wave(7, 2))
    blink(clip, 1.4)

    clip = (
        dog.clip("Walk", 0.6)
        .rotate("body", x=wave(9, 0.6, 0.2))
        .rotate("head", x=wave(-8, 0.6, 0.2, -8))
        .rotate("jaw", x=16)
    )
    for side, sign in SIDES:
        clip.rotate(f"fore_{side}", x=wave(-48, 0.6, sign * 0.04)).rotate(f"hind_{side}", x=wave(48, 0.6, sign * 0.04))
    clip.rotate("tail", x=wave(16, 0.6, around=-28), z=wave(22, 0.6))
    dog.plant(clip, PAWS, lambda time: max(0, wave(0.1, 0.6)(time)))

    clip = (
        dog.attack_clip()
        .move("root", z=strike(-0.1, 0.24))
        .rotate("body", x=strike(10, -14))
        .rotate("head", x=strike(-26, 22))
    )
    clip.rotate("jaw", x=keys((0, 5), (0.43, 45), (HIT_TIME, 0, ease_in), (1, 5))).rotate("tail", x=strike(10, -40))
    clip.rotate("head", z=keys((HIT_TIME, 0), (0.6, 16), (0.7, -14), (0.85, 0)))
    rotate_pair(clip, "fore", x=strike(-48, -45))
    rotate_pair(clip, "hind", x=strike(-22, 42))
    dog.plant(clip, PAWS, keys((0.4, 0), (HIT_TIME, 0.07, ease_out), (0.66, 0, ease_in)))

    clip = dog.clip("Die", 0.8).move("root", x=reach(0.25)).rotate("jaw", x=reach(22)).rotate("tail", x=reach(-55))
    rotate_pair(clip, "fore", x=reach(-30))
    rotate_pair(clip, "hind", x=reach(35))
    close_eyes(clip)
    dog.topple(clip, "z", range(66, 110, 3), reach(1))
    dog.plant(
        clip, gap=keys((0, 0), (0.2, 0.16, ease_out), (0.45, 0, ease_in), (0.55, 0.04, ease_out), (0.66, 0, ease_in))
    )

    clip = (
        dog.clip("Dance", 1.0).rotate("root", y=wave(22, 1)).rotate("body", x=-48).rotate("head", x=30, z=wave(12, 1))
    )
    clip.rotate("jaw", x=24).rotate("tail", x=25, z=wave(30, 0.25))
    rotate_pair(clip, "hind", x=48)
    for side, sign in SIDES:
        clip.rotate(f"fore_{side}", x=wave(sign * 28, 0.5, around=-20))
    dog.plant(clip, PAWS, hops(0.1, 0.5))

    clip = (
        dog.clip("Lose", 2.0)
        .rotate("head", x=wave(3, 1, around=16), y=wave(14, 2))
        .rotate("tail", x=-70)
        .scale("eyes", 1, 0.45, 1)
    )
    rotate_pair(clip, "fore", x=-72)
    rotate_pair(clip, "hind", x=72)
    dog.plant(clip)

    clip = dog.clip("Upgrade", 0.8).rotate("head", x=cheer(-35)).rotate("jaw", x=cheer(30))
    rotate_pair(clip, "fore", x=cheer(-45))
    rotate_pair(clip, "hind", x=cheer(45))
    dog.plant(clip, PAWS, leap_and_spin(clip))


for tier in TIERS:
    build(tier).save(f"dog_{tier}", by_tier(tier, 1.1, 1.16, 1.22))
