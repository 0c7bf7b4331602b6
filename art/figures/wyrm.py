"""The anatomy that the dragons share. Heads are modelled around the middle of the skull."""

from figures import face
from figures.flyer import Flyer
from figures.parts import *
from kit import *

BELLY = rgb("#FFE9A8")


def add_head(figure, center, size=1.0, snout=1.0, jaw=BELLY, eye=WHITE, slant=0.3, sides=10):
    """Adds "head", "eyes", "jaw" and "shoot". Returns a function that puts more meshes on the head."""

    def place(mesh):
        return mesh.scale(size).move(*center)

    def wear(*meshes):
        figure.attach("head", *map(place, meshes))

    tip = 0.15 + 0.19 * snout
    skull = sphere(0.2, TEAM, sides, sides // 2 + 1).scale(1.05, 0.95, 1)
    muzzle = spine(
        [(-0.055, 0.08, 0.095), (-0.06, tip - 0.09, 0.075), (-0.052, tip - 0.025, 0.07), (-0.055, tip, 0)],
        sides=sides - 2,
        width=1.65,
    )
    muzzle = muzzle.paint_faces(lambda c, n: face.MOUTH if n.y < -0.8 else None)
    nostrils = face.stick(face.oval(0.017, 0.014, TEAM_DARK.shade(0.5), 5), muzzle, 0.045, -0.022, 0.004).pair()
    fangs = spike((0.078, -0.09, tip - 0.06), (0.08, -0.165, tip - 0.05), 0.024, WHITE, 3).pair()
    ridges = tube(
        [(0.035, 0.088, 0.182, 0.018), (0.11, 0.125, 0.14, 0.028), (0.18, 0.15, 0.06, 0)], TEAM_DARK, 3
    ).pair()
    chin = spine(
        [(-0.125, 0, 0.07), (-0.145, tip - 0.1, 0.05), (-0.145, tip - 0.045, 0.036), (-0.14, tip - 0.025, 0)],
        jaw,
        sides=6,
        width=2.1,
    )
    chin = chin.paint_faces(lambda c, n: face.MOUTH.lighten(0.15) if n.y > 0.8 else None)
    center = Vec(*center)
    figure.add("head", place(skull + muzzle + nostrils + fangs + ridges), center + Vec(0, -0.12, -0.06) * size, "body")
    figure.add(
        "eyes",
        place(face.eyes(skull, 0.105, 0.055, 0.058, white=eye, slant=slant)),
        center + Vec(0, 0.055, 0.15) * size,
        "head",
    )
    figure.add("jaw", place(polished(chin)), center + Vec(0, -0.11, 0.02) * size, "head")
    figure.add("shoot", None, center + Vec(0, -0.11, tip) * size, "head")
    return wear


def horns(length, color, radius=0.048, root=(0.1, 0.13, -0.04), spread=0.35):
    """A pair that sweeps back and curls up."""
    root = Vec(*root)
    path = [
        (*root, radius),
        (*root + Vec(spread, 0.4, -0.36) * length, radius * 0.8),
        (*root + Vec(spread * 0.95, 0.98, -0.42) * length, 0),
    ]
    return tube(path, color, 5).gradient(color.shade(0.8), color.lighten(0.3)).pair()


def bat_wing(span, lining, claw=BONE, bone=TEAM_DARK):
    """A left wing lying flat, team-coloured above and `lining` below: inner half, outer half and hinge."""
    wrist, fingers = (0.36, 0.22), [(1.0, 0.16), (0.8, -0.24), (0.36, -0.42)]

    def membrane(outline):
        below = sheet(outline).rotate(x=90)

        def near_wrist(p):
            return 1 - smoothstep(0.1, 0.6, (p - (wrist[0], 0, wrist[1])).length())

        return below.inside_out().tint(lambda p, n, c: team(1 - 0.3 * near_wrist(p))) + below.tint(
            lambda p, n, c: lining.shade(1 - 0.15 * near_wrist(p))
        )

    def at(point, radius):
        return point[0], 0, point[1], radius

    inner = membrane([(0, 0), wrist, fingers[2], (0.24, -0.28), (0.1, -0.24), (-0.03, -0.28)])
    inner += tube([at((-0.04, -0.02), 0.055), at(wrist, 0.045)], bone, 4) + spike(
        (0.35, 0, 0.2), (0.39, 0, 0.37), 0.05, claw
    )
    outer = membrane(
        [
            wrist,
            (0.7, 0.25),
            fingers[0],
            (0.83, 0.04),
            (0.77, -0.09),
            fingers[1],
            (0.61, -0.19),
            (0.47, -0.26),
            fingers[2],
        ]
    )
    outer += tube([at(wrist, 0.045), at((0.7, 0.25), 0.034), at((1.05, 0.15), 0)], bone, 4)
    outer += merge(tube([at(wrist, 0.028), at(finger, 0)], bone, 4) for finger in fingers[1:])
    size = span, span, span * 1.2
    return inner.scale(*size), outer.scale(*size), Vec(wrist[0], 0, wrist[1]).times(size)


def talons(foot, size, color=BONE):
    return merge(
        spike(Vec(*foot) + (x * size, 0, 0), Vec(*foot) + Vec(x * 1.5, -0.5, 1.5) * size, size * 0.42, color, 3)
        for x in (-0.6, 0, 0.6)
    )


def dragon_body(girth=1.0, belly=BELLY, sides=8, rig=Flyer):
    """A pot-bellied, upright dragon with limbs and a tail, but no head or wings yet."""
    figure = rig()
    path = [
        (0.53, -0.1, 0),
        (0.58, -0.07, 0.15),
        (0.69, -0.03, 0.215),
        (0.82, 0.02, 0.19),
        (0.94, 0.06, 0.125),
        (1.08, 0.09, 0.095),
    ]
    torso = spine([(y, z, radius * girth) for y, z, radius in path], belly=belly, sides=sides)
    arm = tube(
        [(0.12, 0.88, 0.07, 0.055), (0.19, 0.8, 0.15, 0.044), (0.16, 0.82, 0.25, 0.042)],
        TEAM_SHADE,
        sides - 3,
        caps=True,
    )
    arm += talons((0.16, 0.82, 0.24), 0.04)
    figure.add("body", polished(torso, 0.35) + arm.scale(girth, 1, girth).pair(), (0, 0.8, 0), "root")

    leg = tube(
        [
            (0.11, 0.72, -0.06, 0),
            (0.17, 0.63, -0.01, 0.105),
            (0.19, 0.5, 0, 0.058),
            (0.19, 0.44, 0.05, 0.065),
            (0.19, 0.42, 0.12, 0),
        ],
        TEAM_SHADE,
        sides - 3,
    )
    figure.add_pair(
        "leg", (leg + talons((0.19, 0.44, 0.08), 0.055)).scale(girth, 1, girth), (0.15, 0.66, -0.03), "body"
    )

    figure.add(
        "tail",
        spine([(0.56, -0.46, 0.07), (0.57, -0.3, 0.105), (0.68, -0.08, 0.15)], belly=belly, sides=sides - 2),
        (0, 0.65, -0.14),
        "body",
    )
    figure.add(
        "tailtip",
        spine([(0.72, -0.72, 0.022), (0.61, -0.6, 0.048), (0.555, -0.42, 0.072)], belly=belly, sides=sides - 2),
        (0, 0.56, -0.44),
        "tail",
    )
    return figure


def add_crest(figure, size, color):
    """Plates down the back and the tail of a `dragon_body`."""
    figure.attach("body", crest([(0.97, -0.06, 72), (0.86, -0.16, 60), (0.75, -0.23, 52)], size, color))
    figure.attach("tail", crest([(0.66, -0.36, 22)], size * 0.9, color))
    figure.attach("tailtip", crest([(0.63, -0.52, -10)], size * 0.7, color))


def tip_tail(figure, mesh):
    """Ends the tail of a `dragon_body` in a mesh that points up."""
    figure.attach("tailtip", mesh.rotate(x=-52).move(0, 0.7, -0.7))
