/*
 * Plays one clip at a time and paints the bones as quads. Play chooses the motion, OnFrame moves
 * the time on, and Paint works out the whole pose afresh from the two, so no pose is kept between
 * frames. Without a motion the bones stand at rest.
 */
#include "engine/animation/flat_animator.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {

void FlatAnimator::Describe(Schema<FlatAnimator>& schema) {
    schema.Extends<FlatRenderer>();
    schema.Order(kEngineOrder);
    schema.Required("animation", &FlatAnimator::animation);
    schema.Field("timeScale", &FlatAnimator::timeScale);
    schema.Operation(
        "Play", +[](FlatAnimator& animator, const std::string& clip) { animator.Play(clip); });
}

void FlatAnimator::Play(const std::string& clip, bool loop) {
    const auto found = animation->clips.find(clip);
    // An unknown name throws before anything changes, so the current clip plays on.
    if (found == animation->clips.end()) throw Error("{} has no clip '{}'", GetDebugName(), clip);
    motion = &found->second;
    time = 0;
    // A clip without length has no span to wrap the time into.
    loops = loop && motion->seconds > 0;
}

void FlatAnimator::OnFrame() {
    if (!IsPlaying()) return;
    time += Time::GetDelta() * timeScale;
    if (loops) time = Repeat(time, motion->seconds);
}

std::vector<FlatAnimator::BonePose> FlatAnimator::GetPose() const {
    const PoseCurve still;
    std::vector<BonePose> poses;
    for (const FlatAnimation::Bone& bone : animation->bones) {
        // One pose is added for each bone, so the count so far is the index of this bone.
        const PoseCurve& curve = motion ? motion->curves[poses.size()] : still;
        const BonePose parent = bone.parent < 0 ? BonePose{} : poses[bone.parent];
        // One number for `turn` is read as a yaw, and here turns anticlockwise.
        const Mat4 local = ComposeMatrix(curve.at.AtOr(time, {bone.at, 0}), Euler(0, 0, curve.turn.AtOr(time, kZero).y),
                                         curve.scale.AtOr(time, kOne));
        // Alpha multiplies down the skeleton: 0.5 below a parent at 0.5 shows at 0.25.
        poses.push_back({parent.matrix * local, parent.alpha * Clamp01(curve.alpha.AtOr(time, kOne).x)});
    }
    return poses;
}

void FlatAnimator::Paint(FlatMesh& mesh, const Viewpoint&) {
    // The object's right is on the left of a viewer whom it faces.
    const Mat4 toWorld = Object().GetDrawMatrix() * ComposeMatrix(kZero, kNoRotation, {-1, 1, 1});
    const std::vector<BonePose> poses = GetPose();
    for (size_t i = 0; i < poses.size(); ++i) {
        const FlatAnimation::Bone& bone = animation->bones[i];
        if (!bone.image) continue;
        const Mat4 matrix = toWorld * poses[i].matrix;
        // Runs from the top left, with v downwards, about the middle of the bone: for a size of
        // (2, 1), corner(0, 0) lies at (-1, 0.5).
        const auto corner = [&](float u, float v) {
            return FlatVertex{Vec3(matrix * Vec4(Vec2(u - 0.5f, 0.5f - v) * bone.size, 0, 1)),
                              {u, v},
                              bone.color.WithAlpha(bone.color.a * poses[i].alpha)};
        };
        mesh.AddQuad(bone.image.Get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

CONTENT_TYPE(FlatAnimator);

}  // namespace fennick
