#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class RigidBody;

/// Swaps its object for flying pieces when it is hit hard enough, until `OnRestore` is raised.
class Breakable : public Component {
public:
    static void Describe(Schema<Breakable>& schema);

    void EnterCollision(const Collision& collision);
    void Break(Vec3 center, float forceMagnitude);
    /// Gathers the pieces, and shows the object just above where it first stood.
    void Restore();

    Event<> OnBreak;
    Event<> OnRestore;

private:
    /// A shard, and where it lies in the whole. It is given a body and a collider when it first flies.
    struct Piece {
        Ref<SceneObject> shard;
        Ref<RigidBody> body;
        Ref<Collider> collider;
        Vec3 localPosition;
        Quat localRotation;
    };

    void OnCreate() override;
    static void MakeSolid(Piece& piece);
    void PutAway(const Piece& piece);

    /// The least speed of impact that breaks the object.
    float forceThreshhold = 0;
    /// Each mesh below this object becomes a piece.
    Ref<SceneObject> pieces;
    /// Whether a piece flies off from its middle rather than from its origin.
    bool isPartCentered = false;
    bool isCenterNotPivot = false;
    Ref<SceneObject> centerPos;

    std::vector<Piece> breakedParts;
    Vec3 defaultPosition = kZero;
    Quat defaultRotation = kNoRotation;
};

}  // namespace fennick
