#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/model/model.h"
#include "engine/scene/scene_object.h"

namespace fennick {

class MeshRenderer;

/// Samples clips, blends them, and poses the objects below one root.
class PoseMixer {
public:
    explicit PoseMixer(SceneObject& root) : root(root) {}

    /// Finds what the clip moves, and returns the number by which to mix it. What is found for the first time is taken
    /// to be at rest. A model's node that has no object is skipped; a written path that has none is an error.
    int Bind(const Clip& clip);

    /// Blends a clip over those mixed since the last `Apply`. What it does not move, it holds at rest.
    void Mix(int clip, float seconds, float weight);
    /// Writes what was mixed. What clips have just stopped moving goes back to rest; nothing else is touched.
    void Apply();

private:
    using Property = ClipChannel::Property;

    /// One property of one object, and where its numbers lie in a pose.
    struct Slot {
        Ref<SceneObject> object;
        Ref<MeshRenderer> renderer;
        Property property{};
        int offset = 0;
        int width = 0;
        bool mixed = false;
        bool wasMixed = false;
    };
    struct Link {
        int slot = 0;
        const ClipChannel* channel = nullptr;
        const PoseCurve* curve = nullptr;
    };
    struct BoundClip {
        Clip clip;
        std::vector<Link> links;
    };

    void LinkModelClip(BoundClip& bound);
    void LinkWrittenClip(BoundClip& bound);
    int FindSlot(SceneObject& object, Property property, int shapeCount = 0);
    void Write(const Slot& slot) const;

    SceneObject& root;
    std::vector<Slot> slots;
    std::vector<BoundClip> clips;
    std::vector<float> rest, pose, sample;
};

}  // namespace fennick
