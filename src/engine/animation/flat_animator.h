#pragma once

#include "engine/animation/flat_animation.h"
#include "engine/render/flat_renderer.h"

namespace fennick {

/// Plays a `FlatAnimation` in the object's xy plane. It reads the right way round for a viewer whom the object faces.
class FlatAnimator : public FlatRenderer {
public:
    /// Where a bone is, in the object's space.
    struct BonePose {
        Mat4 matrix{1};
        float alpha = 1;
    };

    static void Describe(Schema<FlatAnimator>& schema);

    /// From the start. One that does not loop holds its last pose. An unknown clip raises an error.
    void Play(const std::string& clip, bool loop = false);
    bool IsPlaying() const { return motion && (loops || time < motion->seconds); }
    /// One for each bone.
    std::vector<BonePose> GetPose() const;

    void Paint(FlatMesh& mesh, const Viewpoint& view) override;

    float timeScale = 1;

private:
    void OnFrame() override;

    Ref<FlatAnimation> animation;
    const FlatAnimation::Motion* motion = nullptr;
    float time = 0;
    bool loops = false;
};

}  // namespace fennick
