"""Figures: parts on a skeleton, and the clips that move them.

Every bone rests unrotated, so a pose is written in the character's own axes and an anchor's axes are the model's.
Positive pitch nods a head and swings a hanging limb back, yaw turns to the character's left, roll lifts the left arm.
"""

import bpy
import numpy as np
from mathutils import Matrix
from mathutils.kdtree import KDTree

from .occlusion import bake_occlusion
from .organic import MIRROR, flatten, other_side, rotation, smoothstep, vec
from .shapes import colours, get_material

FPS = 30
TO_BLENDER = rotation(pitch=90).T
OCCLUSION = 0.6


class Pose:
    """Turns, shifts and stretches of bones, with moods. Poses add, and scale by a number.

    `Pose(Head=(pitch, yaw, roll), Hips_move=(x, y, z), Hips_grow=(x, y, z), Happy=1, hop=0.3)`: a lone number is a
    pitch, a mood's weight or the height above the floor; a grow of 0.1 is a tenth larger. A paired bone named without
    its side poses the left one and mirrors it to the right. `perch` is the height of the hips on a seat or a bed.
    """

    def __init__(self, **values):
        self.values = {name: np.pad(np.atleast_1d(vec(v)), (0, 3 - np.size(v))) for name, v in values.items()}

    def __add__(self, other):
        return Pose(**{name: self[name] + other[name] for name in {*self.values, *other.values}})

    def __mul__(self, factor):
        return Pose(**{name: value * factor for name, value in self.values.items()})

    def __getitem__(self, name):
        return self.values.get(name, np.zeros(3))

    def mirrored(self):
        def flipped(name, value):
            bone, _, kind = name.partition("_")
            sign = {"": -MIRROR, "move": MIRROR, "grow": 1}[kind]
            return other_side(bone) + _ + kind, value * sign

        return Pose(**dict(flipped(*item) for item in self.values.items()))

    def of(self, bone, kind=""):
        value = self[bone + kind]
        if bone[-1] in "LR":
            value = value + (self if bone[-1] == "L" else self.mirrored())[bone[:-1] + kind]
        return value


REST = Pose()


def wave(t, cycles=1, lag=0):
    """A sine that goes round `cycles` times as t goes from 0 to 1, `lag` of a cycle late."""
    return np.sin(2 * np.pi * (t * cycles - lag))


def pulse(t, start, end):
    """Rises smoothly from 0 to 1 and falls back between two times."""
    return np.sin(np.pi * np.clip((t - start) / (end - start), 0, 1)) ** 2


def arc(t, start, end):
    """The height of a leap between two times, 1 at its top."""
    x = np.clip((t - start) / (end - start), 0, 1)
    return 4 * x * (1 - x)


def keys(t, *poses):
    """Eases through (time, pose) pairs."""
    for (start, a), (end, b) in zip(poses, poses[1:]):
        if t <= end:
            share = smoothstep((t - start) / (end - start))
            return a * (1 - share) + b * share
    return poses[-1][1]


def stride(t, left):
    """A gait from the pose of its left side: the right side does the same half a cycle later."""
    return left(t) + left((t + 0.5) % 1).mirrored()


class Figure:
    """A model under construction. `bones` maps a name to (parent, position); "Arm*" stands for ArmL and ArmR.

    `tint` is the (material name, colour) of tinted inks. `hop` and every shift are multiplied by `size`, so figures of
    different sizes can share clips. A grounded figure is stood on the floor in every frame, whatever its pose.
    """

    def __init__(self, bones=None, tint=None, size=1, grounded=True):
        self.tint, self.size, self.grounded = tint, size, grounded
        self.bones, self.meshes, self.clips, self.anchors = {}, {}, {}, {}
        self.hinges = {}  # bone: the turn of the axes it is posed about, for a limb that rests aslant
        self.followers = {}  # parentless bone: the two bones that it stays between
        for name, (parent, at) in (bones or {}).items():
            for side, sign in (("L", 1), ("R", MIRROR)) if "*" in name else (("", 1),):
                self.bones[name.replace("*", side)] = (parent and parent.replace("*", side), vec(at) * sign)

    def at(self, bone):
        return self.bones[bone][1]

    def add(self, bone, *parts, mesh="Body"):
        """Adds parts (or lists of them) that follow `bone` wherever they are not bound to another."""
        for part in flatten(parts):
            if bone:
                part.bindings.insert(0, (bone, None, 0))
            self.meshes.setdefault(mesh, []).append(part)

    def pair(self, bone, *parts):
        """Adds parts of the left side with their mirror images."""
        twins = [part.mirrored() for part in flatten(parts)]
        self.add(bone, *parts)
        self.add(bone and other_side(bone), twins)

    def anchor(self, name, bone, at, scale=1, upright_in=REST):
        """A node that rides on a bone, for the game to attach things to. Its axes are the model's in one pose."""
        self.anchors[name] = (bone, vec(at), self.axes(bone, upright_in).T * scale)

    def axes(self, bone, pose):
        """How a pose turns a bone, with all that it hangs from."""
        return self._motions(pose)[bone][:3, :3]

    def animate(self, **clips):
        """Adds clips as Name=(seconds, pose_at), where pose_at(t) gives the pose as t goes from 0 to 1."""
        self.clips.update(clips)

    def build(self):
        """Puts the figure into the scene, shaded already: declare its model with `occlusion=0`."""
        bpy.context.scene.render.fps = FPS
        meshes = [self._mesh(name, parts) for name, parts in self.meshes.items()]
        if self.bones:
            self._bake(self._armature(meshes), meshes, flatten(self.meshes.values()))

    def _mesh(self, name, parts):
        points, triangles = _join(parts)
        inks = [colour for part in parts for colour in part.inks]
        shade = _shade(parts, points)[triangles]
        shade[[not colour.shaded for colour in inks]] = 1
        painted = vec([c.rgb for c in inks])[:, None] * shade * np.vstack([p.glazing() for p in parts])[triangles]

        holder = _object(name, points, triangles)
        mesh = holder.data
        colours(holder).foreach_set("color", np.insert(painted, 3, 1, axis=2).ravel())
        if self.tint:
            mesh.materials.append(get_material(*self.tint))
            mesh.polygons.foreach_set("material_index", [int(colour.tinted) for colour in inks])
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, np.pi
        mesh.normals_split_custom_set_from_vertices((np.vstack([p.normals for p in parts]) @ TO_BLENDER).tolist())
        moods = dict.fromkeys(mood for part in parts for mood in part.shapes)
        for mood in ["Basis", *moods] if moods else []:
            shape = np.vstack([part.shapes.get(mood, part.points) for part in parts]) @ TO_BLENDER
            holder.shape_key_add(name=mood).data.foreach_set("co", shape.ravel())
        for bone, weights in zip(self.bones, self._weights(parts).T):
            group = holder.vertex_groups.new(name=bone)
            for i in np.flatnonzero(weights > 0.01):
                group.add([int(i)], weights[i], "REPLACE")
        return holder

    def _weights(self, parts):
        return np.vstack([part.weights(list(self.bones)) for part in parts])

    def _armature(self, meshes):
        rig = bpy.data.objects.new("Rig", bpy.data.armatures.new("Rig"))
        bpy.context.collection.objects.link(rig)
        bpy.context.view_layer.objects.active = rig
        bpy.ops.object.mode_set(mode="EDIT")
        for name, (parent, at) in self.bones.items():
            bone = rig.data.edit_bones.new(name)
            bone.head, bone.tail = at @ TO_BLENDER, (at + (0, 0.1, 0)) @ TO_BLENDER
            bone.parent = rig.data.edit_bones.get(parent or "")
        bpy.ops.object.mode_set(mode="OBJECT")
        for mesh in meshes:
            mesh.parent = rig
            mesh.modifiers.new("Skin", "ARMATURE").object = rig
        bpy.context.view_layer.update()
        for name, (bone, at, axes) in self.anchors.items():
            node = bpy.data.objects.new(name, None)
            bpy.context.collection.objects.link(node)
            node.parent, node.parent_type, node.parent_bone = rig, "BONE", bone
            node.matrix_world = Matrix.Translation(at @ TO_BLENDER) @ Matrix(TO_BLENDER.T @ axes @ TO_BLENDER).to_4x4()
        return rig

    def _turn(self, pose, bone):
        axes = rotation(*self.hinges.get(bone, ()))
        return axes @ rotation(*pose.of(bone)) @ axes.T

    def _motions(self, pose):
        """For each bone, the matrix that takes a point of the resting figure to where the pose puts it."""
        motions = {}
        for bone, (parent, at) in self.bones.items():
            local = np.eye(4)
            local[:3, :3] = self._turn(pose, bone) * (1 + pose.of(bone, "_grow"))
            local[:3, 3] = at + pose.of(bone, "_move") * self.size - local[:3, :3] @ at
            motions[bone] = motions[parent] @ local if parent else local
        return motions

    def _settled(self, pose, points, weights):
        """The pose with its lowest point `hop` above the floor or its hips at `perch`, and its followers in place."""
        if pose["perch"][0]:
            pose = pose + Pose(Hips_move=(0, (pose["perch"][0] - self.at("Hips")[1]) / self.size, 0))
        elif self.grounded:
            heights = vec([points @ m[1, :3] + m[1, 3] for m in self._motions(pose).values()]).T
            lift = pose["hop"][0] - (heights * weights).sum(1).min() / self.size
            pose = pose + Pose(**{next(iter(self.bones)) + "_move": (0, lift, 0)})
        motions = self._motions(pose)
        for bone, leaders in self.followers.items():
            middle = np.mean([motions[leader][:3] @ (*self.at(leader), 1) for leader in leaders], 0)
            pose = pose + Pose(**{bone + "_move": (middle - self.at(bone)) / self.size})
        return pose

    def _bake(self, rig, meshes, parts):
        points, weights = _join(parts)[0], self._weights(parts)
        bearing = weights[:, [bone.startswith(("Tail", "Ear")) for bone in self.bones]].sum(1) < 0.1
        for name, (seconds, pose_at) in self.clips.items():
            times = np.linspace(0, 1, round(seconds * FPS) + 1)
            poses = [self._settled(pose_at(t), points[bearing], weights[bearing]) for t in times]
            curves = {}
            for bone in self.bones:
                turns = [Matrix(self._turn(pose, bone).tolist()).to_quaternion() for pose in poses]
                for before, turn in zip(turns, turns[1:]):
                    turn.make_compatible(before)
                curves[f'pose.bones["{bone}"].rotation_quaternion'] = turns
                curves[f'pose.bones["{bone}"].location'] = [pose.of(bone, "_move") * self.size for pose in poses]
                curves[f'pose.bones["{bone}"].scale'] = [1 + pose.of(bone, "_grow") for pose in poses]
            _track(rig, name, curves)
            for shapes in filter(None, (mesh.data.shape_keys for mesh in meshes)):
                moods = {
                    f'key_blocks["{key.name}"].value': [pose[key.name][:1] for pose in poses]
                    for key in shapes.key_blocks[1:]
                }
                if np.any(list(moods.values())):
                    _track(shapes, name, moods)


def _track(owner, name, curves):
    """One clip for the exporter, which merges tracks of the same name."""
    action = bpy.data.actions.new(name)
    action.id_root = "KEY" if isinstance(owner, bpy.types.Key) else "OBJECT"
    for path, frames in curves.items():
        for index, values in enumerate(vec(frames).T):
            points = action.fcurves.new(path, index=index).keyframe_points
            points.add(len(values))
            points.foreach_set("co", np.stack([np.arange(len(values)), values], -1).ravel())
    track = (owner.animation_data or owner.animation_data_create()).nla_tracks.new()
    track.name, track.mute = name, True
    track.strips.new(name, 0, action)


def _join(parts):
    starts = np.cumsum([0] + [len(part.points) for part in parts])
    return np.vstack([p.points for p in parts]), np.vstack([p.triangles + s for p, s in zip(parts, starts)])


def _object(name, points, triangles):
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata((points @ TO_BLENDER).tolist(), [], triangles.tolist())
    mesh.polygons.foreach_set("use_smooth", [True] * len(triangles))
    mesh.materials.append(get_material("Paint"))
    holder = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(holder)
    return holder


def _shade(parts, points):
    """Occlusion at each point. What is drawn on a surface casts none, and takes that of the surface under it."""
    if not any(part.casts_shade for part in parts):
        return np.ones((len(points), 3))
    solid_points, triangles = _join([part for part in parts if part.casts_shade])
    solid = _object("Solid", solid_points, triangles)
    layer, shades = colours(solid), np.ones((triangles.size, 4))
    layer.foreach_set("color", shades.ravel())
    bake_occlusion([solid], OCCLUSION, 0.25 * np.ptp(points, axis=0).max() ** 0.6, [])
    shade = dict(zip(triangles.ravel(), (corner.color[:3] for corner in colours(solid))))
    bpy.data.batch_remove([solid, solid.data])
    tree = KDTree(len(shade))
    for index in shade:
        tree.insert(solid_points[index], index)
    tree.balance()
    return vec([shade[tree.find(point)[1]] for point in points])
