/*
 * Blends clips as flat arrays of floats. `Bind` links a clip's channels or curves to slots, which
 * are ranges shared by `rest`, `pose` and `sample`. `Mix` samples one clip into `sample` and
 * blends it over `pose`; `Apply` writes `pose` to the objects and starts again from `rest`. Bind
 * clips before the first `Mix` of a round, since a new slot resets `pose` and so drops what was
 * mixed.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/content/content_node.h"
#include "engine/render/mesh_renderer.h"

namespace fennick {
namespace {

using Property = ClipChannel::Property;

Vec4 ToNumbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

/// `out` may be `from`. Rotations take the short way round.
void BlendNumbers(Property property, const float* from, const float* to, int width, float t, float* out) {
    if (property != Property::Rotation) {
        for (int i = 0; i < width; ++i) out[i] = LerpUnclamped(from[i], to[i], t);
        return;
    }
    // Both inputs are read in full before `out` is written, which lets `out` be `from`. A
    // quaternion and its negative are the same rotation, so `b` is negated when the dot product is
    // below 0 to keep the blend on the short side.
    const Vec4 a(from[0], from[1], from[2], from[3]);
    const Vec4 b(to[0], to[1], to[2], to[3]);
    const Vec4 blended = glm::normalize(LerpUnclamped(a, dot(a, b) < 0 ? -b : b, t));
    std::copy_n(&blended.x, width, out);
}

// Numbers per key: 30 values over 10 times make 3. The channel must have at least one time, which
// `LinkModelClip` checks first.
int WidthOf(const ClipChannel& channel) { return static_cast<int>(channel.values.size() / channel.times.size()); }

void SampleChannel(const ClipChannel& channel, float seconds, int width, float* out) {
    const std::vector<float>& times = channel.times;
    // The first key later than `seconds`. With keys at 0, 1 and 2 and `seconds` at 1.5, `next` is
    // 2, `from` is the key at 1, and `t` is 0.5. Before the first key the first value holds, and
    // from the last key on the last one does.
    const size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
    const float* from = &channel.values[(next == 0 ? 0 : next - 1) * width];
    if (next == 0 || next == times.size() || channel.stepped) {
        std::copy_n(from, width, out);
    } else {
        const float t = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
        BlendNumbers(channel.property, from, from + width, width, t, out);
    }
}

void SampleCurve(const PoseCurve& curve, Property property, float seconds, int width, float* out) {
    const Vec4 value = property == Property::Rotation
                           ? ToNumbers(curve.GetRotation(seconds))
                           : Vec4((property == Property::Position ? curve.at : curve.scale).At(seconds), 0);
    std::copy_n(&value.x, width, out);
}

/// Prefers a child of the parent node's object, as a hat or a held prop may bring nodes of the same name.
std::vector<Ref<SceneObject>> FindNodeObjects(const Model& model, SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    for (const ModelNode& node : model.nodes) {
        // A parent must come before its children in `nodes`, as its object is looked up by index
        // here. If the parent has no object, the search below the whole root takes over.
        const Ref<SceneObject> parent = node.parent < 0 ? Ref<SceneObject>(root) : objects[node.parent];
        const Ref<SceneObject> child = parent ? parent->FindChild(node.name) : nullptr;
        objects.push_back(child ? child : root.FindChild("**/" + node.name));
    }
    return objects;
}

}  // namespace

int PoseMixer::Bind(const Clip& clip) {
    const auto found = std::ranges::find(clips, clip, &BoundClip::clip);
    if (found != clips.end()) return static_cast<int>(found - clips.begin());
    BoundClip bound{clip, {}};
    if (clip.ofModel) LinkModelClip(bound);
    if (clip.written) LinkWrittenClip(bound);
    clips.push_back(std::move(bound));
    return static_cast<int>(clips.size()) - 1;
}

void PoseMixer::LinkModelClip(BoundClip& bound) {
    const std::vector<Ref<SceneObject>> objects = FindNodeObjects(*bound.clip.model, root);
    for (const ClipChannel& channel : bound.clip.ofModel->channels) {
        const Ref<SceneObject>& object = objects[channel.node];
        if (!object || channel.times.empty()) continue;
        const int slot = FindSlot(*object, channel.property, WidthOf(channel));
        // The first clip to bind a slot fixes its width. A channel of another width is left out,
        // because sampling 6 weights into a slot of 4 would run into the next slot's numbers.
        if (slots[slot].width == WidthOf(channel)) bound.links.push_back({slot, &channel});
    }
}

void PoseMixer::LinkWrittenClip(BoundClip& bound) {
    for (const auto& [source, curve] : bound.clip.written->parts) {
        const Ref<SceneObject> object = root.FindChild(source->GetKey());
        if (!object) source->Fail("{} has no child '{}'", root.GetPath(), source->GetKey());
        if (!curve.at.IsEmpty()) bound.links.push_back({FindSlot(*object, Property::Position), nullptr, &curve});
        if (curve.Turns()) bound.links.push_back({FindSlot(*object, Property::Rotation), nullptr, &curve});
        if (!curve.scale.IsEmpty()) bound.links.push_back({FindSlot(*object, Property::Scale), nullptr, &curve});
    }
}

int PoseMixer::FindSlot(SceneObject& object, Property property, int shapeCount) {
    // Clips that move the same property of the same object must share a slot, or they could not be
    // blended with each other.
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i].property == property && slots[i].object == &object) return i;
    }
    Slot slot{object, nullptr, property, static_cast<int>(rest.size())};
    if (property == Property::ShapeWeights) {
        slot.renderer = object.Find<MeshRenderer>();
        slot.width = shapeCount;
        if (slot.renderer && slot.renderer->mesh) {
            // Shape weights rest at the mesh's defaults, not at what the renderer shows now. The
            // resize below cuts them to `shapeCount` or fills up with zeros.
            std::ranges::copy(slot.renderer->mesh->defaultShapeWeights, std::back_inserter(rest));
        }
        rest.resize(slot.offset + shapeCount);
    } else {
        // The object's current transform becomes its rest, so the first bind should come before
        // anything has posed it.
        const Vec4 value = property == Property::Rotation   ? ToNumbers(object.GetLocalRotation())
                           : property == Property::Position ? Vec4(object.GetLocalPosition(), 0)
                                                            : Vec4(object.GetLocalScale(), 0);
        slot.width = property == Property::Rotation ? 4 : 3;
        rest.insert(rest.end(), &value.x, &value.x + slot.width);
    }
    slots.push_back(slot);
    // `pose` has to stay as long as `rest`, as slot offsets index both.
    pose = rest;
    return static_cast<int>(slots.size()) - 1;
}

void PoseMixer::Mix(int clip, float seconds, float weight) {
    // Starting from rest gives every slot that this clip does not move a value to blend towards.
    sample = rest;
    for (const Link& link : clips[clip].links) {
        Slot& slot = slots[link.slot];
        slot.mixed = true;
        if (link.channel) {
            SampleChannel(*link.channel, seconds, slot.width, sample.data() + slot.offset);
        } else {
            SampleCurve(*link.curve, slot.property, seconds, slot.width, sample.data() + slot.offset);
        }
    }
    // A full weight hides all that was mixed before. The old pose lands in `sample`, which the
    // next `Mix` overwrites.
    if (weight >= 1) return pose.swap(sample);
    for (const Slot& slot : slots) {
        float* mixed = pose.data() + slot.offset;
        // Includes slots that only earlier clips moved: if one left x at 4, its rest is 0 and this
        // clip does not move it, a weight of 0.25 brings it to 3.
        if (slot.mixed) BlendNumbers(slot.property, mixed, sample.data() + slot.offset, slot.width, weight, mixed);
    }
}

void PoseMixer::Apply() {
    for (Slot& slot : slots) {
        // A slot that was mixed last time but not now still holds its rest value in `pose`, so
        // this writes it back once. After that the object is free for others to move.
        if ((slot.mixed || slot.wasMixed) && slot.object) Write(slot);
        slot.wasMixed = std::exchange(slot.mixed, false);
    }
    pose = rest;
}

void PoseMixer::Write(const Slot& slot) const {
    const float* v = pose.data() + slot.offset;
    switch (slot.property) {
        case Property::Position: return slot.object->SetLocalPosition({v[0], v[1], v[2]});
        // The constructor takes w first, while a pose keeps it last.
        case Property::Rotation: return slot.object->SetLocalRotation({v[3], v[0], v[1], v[2]});
        case Property::Scale: return slot.object->SetLocalScale({v[0], v[1], v[2]});
        case Property::ShapeWeights:
            if (slot.renderer) slot.renderer->shapeWeights.assign(v, v + slot.width);
    }
}

}  // namespace fennick
