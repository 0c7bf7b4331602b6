"""Writes a model as binary glTF 2.0."""

import json
import struct

_FLOAT, _UINT16, _UINT32 = 5126, 5123, 5125
_FORMATS = {_FLOAT: "f", _UINT16: "H", _UINT32: "I"}
_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963


def _rounded(values, digits):
    """Rounding lets equal vertices merge and keeps the files the same from one machine to the next."""
    return tuple(round(value, digits) + 0.0 for value in values)


def _without_holds(frames):
    """Drops the (time, value) keys in the middle of a stretch where nothing changes."""
    last = len(frames) - 1
    return [key for i, key in enumerate(frames) if i in (0, last) or not frames[i - 1][1] == key[1] == frames[i + 1][1]]


class Document:
    """The glTF form of a `Model`."""

    def __init__(self, model, scale):
        self.vertex_count = 0
        self._scale = scale
        self._binary = bytearray()
        self._accessor_of = {}
        self._index_of = {name: index for index, name in enumerate(model.nodes)}
        self._json = {"asset": {"version": "2.0", "generator": "Pellmark art kit"}, "scene": 0}
        self._append("scenes", {"nodes": [self._index_of[n.name] for n in model.nodes.values() if not n.parent]})
        for node in model.nodes.values():
            self._add_node(node)
        for clip in model.clips:
            self._add_clip(clip, model.nodes)

    def to_bytes(self):
        text = json.dumps(
            {**self._json, "buffers": [{"byteLength": len(self._binary)}]}, separators=(",", ":")
        ).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, table, entry):
        self._json.setdefault(table, []).append(entry)
        return len(self._json[table]) - 1

    def _accessor(self, rows, component=_FLOAT, target=None, bounded=False):
        flat = [value for row in rows for value in row]
        data = struct.pack(f"<{len(flat)}{_FORMATS[component]}", *flat)
        key = data, len(rows), component, target, bounded
        if key not in self._accessor_of:
            view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
            if target:
                view["target"] = target
            self._binary += data + b"\0" * (-len(data) % 4)
            accessor = {
                "bufferView": self._append("bufferViews", view),
                "componentType": component,
                "count": len(rows),
                "type": _TYPES[len(rows[0])],
            }
            if bounded:
                accessor.update(min=list(map(min, zip(*rows))), max=list(map(max, zip(*rows))))
            self._accessor_of[key] = self._append("accessors", accessor)
        return self._accessor_of[key]

    def _material(self, slot):
        material = {"name": slot, "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self._json.get("materials", [])
        return known.index(material) if material in known else self._append("materials", material)

    def _primitive(self, slot, triangles, pivot):
        vertices, indices = {}, []
        for triangle in triangles:
            for position, normal, color in triangle:
                vertex = _rounded((position - pivot) * self._scale, 4), _rounded(normal, 4), _rounded(color[:3], 3)
                indices.append((vertices.setdefault(vertex, len(vertices)),))
        self.vertex_count += len(vertices)
        attributes = {
            name: self._accessor(rows, target=_VERTEX_BUFFER, bounded=name == "POSITION")
            for name, rows in zip(("POSITION", "NORMAL", "COLOR_0"), zip(*vertices))
        }
        index_type = _UINT16 if len(vertices) < 0xFFFF else _UINT32
        return {
            "attributes": attributes,
            "indices": self._accessor(indices, index_type, _INDEX_BUFFER),
            "material": self._material(slot),
        }

    def _add_node(self, node):
        entry = {"name": node.name, "translation": _rounded(node.offset() * self._scale, 4)}
        by_slot = {}
        for triangle in node.mesh.triangles:
            by_slot.setdefault(triangle[0].color.slot, []).append(triangle)
        if by_slot:
            primitives = [self._primitive(slot, triangles, node.pivot) for slot, triangles in by_slot.items()]
            entry["mesh"] = self._append("meshes", {"primitives": primitives})
        index = self._append("nodes", entry)
        if node.parent:
            self._json["nodes"][self._index_of[node.parent.name]].setdefault("children", []).append(index)

    def _add_clip(self, clip, nodes):
        animation = {"name": clip.name, "channels": [], "samplers": []}
        for name, path in clip.channels():
            values = [clip.sample(name, path, time) for time in clip.times()]
            if path == "translation":
                values = [(value + nodes[name].offset()) * self._scale for value in values]
            frames = _without_holds(
                [(_rounded([time], 5), _rounded(value, 4)) for time, value in zip(clip.times(), values)]
            )
            times, outputs = zip(*frames)
            animation["channels"].append(
                {"sampler": len(animation["samplers"]), "target": {"node": self._index_of[name], "path": path}}
            )
            animation["samplers"].append(
                {
                    "input": self._accessor(times, bounded=True),
                    "output": self._accessor(outputs),
                    "interpolation": "LINEAR",
                }
            )
        if clip.events:
            animation["extras"] = {"events": clip.events}
        self._append("animations", animation)
