#pragma once

#include <map>

#include "base/color.h"
#include "engine/animation/curve.h"
#include "engine/animation/written.h"
#include "engine/scene/assets.h"

namespace fennick {

class Texture;

/// Pictures on a flat skeleton, with the clips that move them.
class FlatAnimation : public DataAsset {
public:
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        /// Without one, the bone only carries others.
        Ref<Texture> image;
        Vec2 size{1, 1};
        Vec2 at;
        Color color;
    };
    struct Motion {
        /// One for each bone.
        std::vector<PoseCurve> curves;
        float seconds = 0;
    };

    static void Describe(Schema<FlatAnimation>& schema);

    /// From back to front.
    std::vector<Bone> bones;
    std::map<std::string, Motion> clips;

private:
    void Read();
    int FindBone(const std::string& name, const ContentNode& where) const;

    Written writtenBones, writtenClips;
};

}  // namespace fennick
