#pragma once

#include "engine/animation/pose_modifier.h"

namespace fennick {

class Animator;

/// Turns a head bone towards a target, over whatever the clips do. It goes on an object that faces the way the body
/// does, and rests while the head's animator is disabled.
class HeadAim : public PoseModifier {
public:
    static void Describe(Schema<HeadAim>& schema);

    Ref<SceneObject> head;
    Ref<SceneObject> target;
    /// From 0, the clips alone, to 1. The head eases to a new weight or target.
    float weight = 1;
    /// How far from the body's forward it will turn.
    float maxDegrees = 70;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Undo() override;
    void Modify() override;

    Ref<Animator> animator;
    /// The way the face points, in the bone's own axes.
    Vec3 faceAxis = kForward;
    /// Where it looks, in the body's axes.
    Vec3 gaze = kForward;
    float shownWeight = 0;
    Quat unaimed, aimed;
    bool hasTurned = false;
};

}  // namespace fennick
