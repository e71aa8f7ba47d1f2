/*
 * Reads a flat skeleton and its clips once the fields have been loaded. Bones are read first,
 * because a clip stores its curves by bone index and makes room for every bone. A parent must be
 * listed before its children, so a walk through the list in order meets each parent first.
 */
#include "engine/animation/flat_animation.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

void FlatAnimation::Describe(Schema<FlatAnimation>& schema) {
    schema.Required("bones", &FlatAnimation::writtenBones);
    schema.Field("clips", &FlatAnimation::writtenClips);
    schema.AfterLoad(&FlatAnimation::Read);
}

void FlatAnimation::Read() {
    for (const ContentNode& node : writtenBones.AsMap()) {
        node.AllowOnly({"parent", "image", "size", "at", "color"});
        Bone bone{.name = node.GetKey()};
        // The bone is not in the list yet, so it cannot name itself as its parent.
        if (const ContentNode* parent = node.Find("parent")) bone.parent = FindBone(parent->AsText(), *parent);
        if (const ContentNode* image = node.Find("image")) bone.image = ReadValue<Ref<Texture>>(*image);
        if (const ContentNode* size = node.Find("size")) bone.size = ReadValue<Vec2>(*size);
        if (const ContentNode* at = node.Find("at")) bone.at = ReadValue<Vec2>(*at);
        if (const ContentNode* color = node.Find("color")) bone.color = ReadValue<Color>(*color);
        bones.push_back(bone);
    }
    for (const ContentNode& node : writtenClips.AsMap()) {
        Motion& motion = clips[node.GetKey()];
        // Bones that the clip does not mention keep empty curves, for which the animator falls
        // back to their rest values.
        motion.curves.resize(bones.size());
        for (const ContentNode& keys : node.AsMap()) {
            PoseCurve& curve = motion.curves[FindBone(keys.GetKey(), keys)];
            curve = PoseCurve::Read(keys, PoseCurve::Space::Flat);
            motion.seconds = std::max(motion.seconds, curve.seconds);
        }
    }
}

int FlatAnimation::FindBone(const std::string& name, const ContentNode& where) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) where.Fail("no bone '{}' has been listed", name);
    return static_cast<int>(found - bones.begin());
}

CONTENT_TYPE(FlatAnimation);

}  // namespace fennick
