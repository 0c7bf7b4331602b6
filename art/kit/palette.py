"""The colours that all models share, so that the game looks like one box of toys."""

from .color import rgb

WHITE = rgb("#FFFFFF")
CREAM = rgb("#FFF4DC")
BONE = rgb("#F5E6C4")
INK = rgb("#22203A")
SLATE = rgb("#27365C")

SKIN = rgb("#FFCB9E")
LEATHER = rgb("#94602F")
LEATHER_DARK = rgb("#573A26")
WOOD = rgb("#B97C3E")
WOOD_DARK = rgb("#7C4E2A")
WOOD_LIGHT = rgb("#E2B06A")

STEEL = rgb("#D3DEEC")
STEEL_DARK = rgb("#8494B0")
IRON = rgb("#4A5270")
GOLD = rgb("#FFC629")
GOLD_DARK = rgb("#D9961A")

STONE = rgb("#C4C3CC")
STONE_DARK = rgb("#8A8AA0")
SAND = rgb("#F2D28B")
DIRT = rgb("#C99A5B")
GRASS = rgb("#7CC943")
LEAF = rgb("#45A83C")
SNOW = rgb("#F2F8FF")
WATER = rgb("#45BDF0")

ALLY_BLUE = rgb("#3A8CFF")
ENEMY_RED = rgb("#E8362E")

FIRE = rgb("#FF8A1E")
FLAME = rgb("#FFE45C")
ICE = rgb("#A8ECFF")
MAGIC = rgb("#C77DFF")
