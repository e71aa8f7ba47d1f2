#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {

class AudioSource;
class BoxCollider;
class CollectibleParameter;
class NavObstacle;
class RigidBody;

/// A prop that bursts into pieces, which fly apart and shrink away, and leaves its pickups around it.
class BreakableObject : public Component {
public:
    static void Describe(Schema<BreakableObject>& schema);

    /// Does nothing once broken.
    void Break();
    /// The pieces fly up and away from the side that was hit.
    virtual void Break(Vec3 impactPosition);
    Sequence DelayedBreak(Vec3 impactPosition, float time);
    bool IsBroken() const;

    SoundManager::BreakableObjectSound breakSound = SoundManager::BreakableObjectSound::pots;
    Ref<SceneObject> breakingPosition;
    std::vector<Ref<RigidBody>> rigidbodies;
    float force = 300;
    float radius = 20;
    std::vector<Ref<CollectibleParameter>> collectibleParameters;

protected:
    virtual void ScaleToZero(const Ref<RigidBody>& item);
    void MoveBreakingPointTowards(Vec3 impactPosition);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<BoxCollider> collider;
    Ref<NavObstacle> obstacle;
    Ref<AudioSource> audioSource;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> localScales;
};

/// A breakable whose pieces stay where they fall.
class Chest : public BreakableObject {
public:
    static void Describe(Schema<Chest>& schema);

    void Break(Vec3 impactPosition) override;

protected:
    void ScaleToZero(const Ref<RigidBody>& /*item*/) override {}
};

}  // namespace fennick
