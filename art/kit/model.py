"""The model: a tree of named rigid parts, and its clips."""

from dataclasses import dataclass
from pathlib import Path

from . import glb
from .animation import Clip
from .mesh import Mesh
from .vector import Vec

MODELS_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "models"
MAX_ANIMATED_NODES = 24


@dataclass
class Node:
    """A rigid part. Its mesh and its pivot are both in model space, as they stand in the rest pose."""

    name: str
    mesh: Mesh
    pivot: Vec
    parent: "Node | None"

    def offset(self):
        """The pivot relative to the parent's."""
        return self.pivot - self.parent.pivot if self.parent else self.pivot


class Model:
    def __init__(self, mesh=None):
        """Starts empty, or with `mesh` as the one part of a static model."""
        self.nodes = {}
        self.clips = []
        if mesh:
            self.add("root", mesh)

    def add(self, name, mesh=None, pivot=(0, 0, 0), parent=None):
        """Adds a part that turns about `pivot`; without a mesh it is a joint or a marker."""
        if name in self.nodes:
            raise ValueError(f"there is already a node called {name}")
        self.nodes[name] = Node(name, mesh or Mesh(), Vec(*pivot), self.nodes[parent] if parent else None)
        return self

    def attach(self, name, *meshes):
        """Adds geometry to an existing part."""
        self.nodes[name].mesh = sum(meshes, self.nodes[name].mesh)
        return self

    def clip(self, name, duration):
        """Starts a new clip and returns it."""
        self.clips.append(Clip(name, duration))
        return self.clips[-1]

    def posed(self, name, points, clip, time):
        """Where points of a part are at a moment of a clip."""
        node = self.nodes[name]
        while node:
            offset, rotation, scale = (
                clip.sample(node.name, path, time) for path in ("translation", "rotation", "scale")
            )
            points = [rotation.apply((point - node.pivot).times(scale)) + node.pivot + offset for point in points]
            node = node.parent
        return points

    def save(self, name, scale=1.0):
        """Writes assets/models/<name>.glb, resized by `scale`, and prints its size."""
        if self.clips and len(self.nodes) > MAX_ANIMATED_NODES:
            raise ValueError(f"{name} has {len(self.nodes)} nodes; the game animates at most {MAX_ANIMATED_NODES}")
        document = glb.Document(self, scale)
        path = MODELS_FOLDER / f"{name}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(document.to_bytes())
        triangles = sum(len(node.mesh) for node in self.nodes.values())
        print(f"{name:32}{triangles:6} triangles{document.vertex_count:7} vertices{len(self.nodes):4} nodes")
