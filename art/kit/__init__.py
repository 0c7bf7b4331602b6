"""A small modelling kit: build meshes from shapes, hang them on nodes, animate them, save a .glb.

    from kit import *

    model = Model()
    model.add("body", rounded_box(0.6, 0.3, 0.4, 0.04, WOOD).move(y=0.15))
    model.add("lid", sphere(0.2, GOLD).move(y=0.3), pivot=(0, 0.3, -0.2), parent="body")
    model.clip("Open", 0.5).rotate("lid", x=keys((0, 0), (0.5, -100, overshoot)))
    model.save("chests/example")

+Y is up, a model faces +Z, angles are in degrees and colours are sRGB, exactly as they should look.
"""

from .animation import Clip, ease_in, ease_out, keys, linear, overshoot, smooth, wave
from .color import Color, crown, glow, rgb, team
from .mesh import Mesh, Vertex, merge
from .model import Model
from .palette import *
from .shapes import (
    box,
    cone,
    cylinder,
    disc,
    extrude,
    lathe,
    loft,
    pillow,
    polygon,
    rounded_box,
    sheet,
    sphere,
    star_outline,
    torus,
    tube,
)
from .vector import Vec, clamp, lerp, smoothstep
