"""Repacks an animated .glb to a fraction of what Blender writes, using only core glTF.

Channels that no clip moves and keys that interpolation restores are dropped, skin weights and rotations become
integers, shape keys become sparse, and equal arrays are stored once.
"""

import json
import struct

import numpy as np

COMPONENTS = {5120: "i1", 5121: "u1", 5122: "i2", 5123: "u2", 5125: "u4", 5126: "f4"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
REST = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}
TOLERANCE = {"translation": 0.004, "rotation": 0.008, "scale": 0.005, "weights": 0.05}
VERTICES, INDICES, OWN_VIEW = 34962, 34963, 0


def _code(table, value):
    return next(code for code, entry in table.items() if entry == value)


def _padded(data, filler=b"\0"):
    return data + filler * (-len(data) % 4)


class _Packer:
    """Collects arrays as accessors. Those without a target share the first buffer view."""

    def __init__(self):
        self.accessors, self.views, self.known = [], [(bytearray(), None)], {}

    def _store(self, array, target=None):
        if target is not None:
            self.views.append((_padded(array.tobytes()), target))
            return {"bufferView": len(self.views) - 1}
        shared = self.views[0][0]
        place = {"bufferView": 0, "byteOffset": len(shared)}
        shared += _padded(array.tobytes())
        return place

    def add(self, array, target=None, normalized=False, bounded=False, sparse=False):
        key = (array.tobytes(), array.shape, array.dtype.str, target, bounded)
        if key not in self.known:
            accessor = {
                "componentType": _code(COMPONENTS, array.dtype.str[1:]),
                "count": len(array),
                "type": _code(WIDTHS, array.shape[1]),
            }
            if not sparse:
                accessor |= self._store(array, target)
            elif len(moved := np.flatnonzero(array.any(1))):
                indices = self._store(moved.astype("u2")) | {"componentType": _code(COMPONENTS, "u2")}
                accessor["sparse"] = {"count": len(moved), "indices": indices, "values": self._store(array[moved])}
            if normalized:
                accessor["normalized"] = True
            if bounded:
                accessor |= {"min": array.min(0).tolist(), "max": array.max(0).tolist()}
            self.known[key] = len(self.accessors)
            self.accessors.append(accessor)
        return self.known[key]

    def finish(self, model):
        model["accessors"], model["bufferViews"], data = self.accessors, [], b""
        for content, target in self.views:
            view = {"buffer": 0, "byteOffset": len(data), "byteLength": len(content)}
            model["bufferViews"].append(view | ({"target": target} if target else {}))
            data += content
        model["buffers"] = [{"byteLength": len(data)}]
        return data


def _pack_primitive(primitive, read, packer):
    primitive["indices"] = packer.add(read(primitive["indices"]), INDICES)
    for name, index in primitive["attributes"].items():
        values = read(index)
        if name == "WEIGHTS_0":
            values = np.round(values * 255).astype(int)
            values[np.arange(len(values)), values.argmax(1)] += 255 - values.sum(1)
            values = values.astype("u1")
        primitive["attributes"][name] = packer.add(
            values,
            VERTICES,
            normalized=name in ("WEIGHTS_0", "COLOR_0") and values.dtype.kind == "u",
            bounded=name == "POSITION",
        )
    for target in primitive.get("targets", []):
        for name, index in target.items():
            shifts = read(index)
            target[name] = packer.add(shifts * (abs(shifts).max(1, keepdims=True) > 2e-4), bounded=True, sparse=True)


def _fewest_keys(times, values, tolerance):
    """The indices of the fewest evenly spread keys that still give the curve. Even keys let channels share times."""
    for count in (2, 5, 9, 13, 19, 25, 37):
        kept = np.unique(np.linspace(0, len(times) - 1, count).round().astype(int))
        restored = np.stack([np.interp(times, times[kept], column) for column in values[kept].T], -1)
        if abs(restored - values).max() < tolerance:
            return kept
    return np.arange(len(times))


def _pack_clips(model, read, packer):
    def tracks(clip):
        for channel in clip["channels"]:
            sampler, target = clip["samplers"][channel["sampler"]], channel["target"]
            times = read(sampler["input"])[:, 0]
            yield (target["node"], target["path"]), times, read(sampler["output"]).reshape(len(times), -1)

    # A channel that one clip moves stays in them all, so that no clip inherits another's pose.
    moving = {
        (node, path)
        for clip in model["animations"]
        for (node, path), _, values in tracks(clip)
        if path == "weights" or abs(values - model["nodes"][node].get(path, REST[path])).max() > 1e-4
    }
    for clip in model["animations"]:
        channels, samplers = [], []
        for (node, path), times, values in tracks(clip):
            if (node, path) not in moving:
                continue
            kept = _fewest_keys(times, values, TOLERANCE[path])
            values = values[kept].reshape(-1, 1) if path == "weights" else values[kept].round(4) + 0
            whole = path in ("rotation", "weights")
            sampler = {
                "input": packer.add(times[kept, None], bounded=True),
                "output": packer.add(np.round(values * 32767).astype("i2") if whole else values, None, whole),
            }
            if sampler not in samplers:
                samplers.append(sampler)
            channels.append({"sampler": samplers.index(sampler), "target": {"node": node, "path": path}})
        clip["channels"], clip["samplers"] = channels, samplers


def slim(path):
    """Rewrites a file from Blender's exporter that has sampled clips and no images."""
    data = path.read_bytes()
    text_size = int.from_bytes(data[12:16], "little")
    model, binary = json.loads(data[20 : 20 + text_size]), data[28 + text_size :]

    def read(index):
        accessor = model["accessors"][index]
        start = model["bufferViews"][accessor["bufferView"]].get("byteOffset", 0) + accessor.get("byteOffset", 0)
        count = accessor["count"] * WIDTHS[accessor["type"]]
        return np.frombuffer(binary, COMPONENTS[accessor["componentType"]], count, start).reshape(accessor["count"], -1)

    # A skin ignores its node's place in the tree, and validators ask that it be a root.
    skinned = [index for index, node in enumerate(model["nodes"]) if "skin" in node]
    for node in model["nodes"]:
        if "children" in node:
            node["children"] = [child for child in node["children"] if child not in skinned]
    model["scenes"][0]["nodes"] = sorted({*model["scenes"][0]["nodes"], *skinned})

    packer = _Packer()
    for mesh in model["meshes"]:
        for primitive in mesh["primitives"]:
            _pack_primitive(primitive, read, packer)
    for skin in model.get("skins", []):
        skin["inverseBindMatrices"] = packer.add(read(skin["inverseBindMatrices"]), OWN_VIEW)
    _pack_clips(model, read, packer)
    binary = packer.finish(model)
    text = _padded(json.dumps(model, separators=(",", ":")).encode(), b" ")
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
