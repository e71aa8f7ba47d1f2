#pragma once

#include <vector>

#include "base/per_run.h"
#include "engine/scene/component.h"

namespace fennick {

class AudioSource;
class Character;
class Collider;

/// One of a pair of holes: a character who steps into one drops in and jumps out of the other.
class TeleportationHole : public Component {
public:
    /// Units in front of the far hole, along the way the character faces, where it lands.
    static constexpr float kExitDistance = 4;

    static void Describe(Schema<TeleportationHole>& schema);

    /// Whether it is between two holes now.
    static bool IsTeleporting(const Ref<Character>& character);
    /// How many are, over all holes.
    static int CountTeleporting();

    const Ref<TeleportationHole>& GetConnectedHole() const { return connectedHole; }
    /// On the hole the character comes out of; `teleportedFrom` is the middle of the one it went in by.
    void Teleport(const Ref<Character>& teleporter, Vec3 teleportedFrom);

    Ref<TeleportationHole> connectedHole;
    /// Its bounds are the mouth of the hole.
    Ref<Collider> portalCollider;
    Ref<SceneObject> holeCenter;
    Ref<AudioSource> audioSource;

private:
    /// Who is in transit, and through which hole it comes out; an entry goes with either.
    struct Transit {
        Ref<Character> character;
        const TeleportationHole* exit = nullptr;
    };
    static inline PerRun<std::vector<Transit>> TeleportingObjects;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Sequence Carry(Ref<Character> teleporter, Vec3 teleportedFrom, Vec3 exitPoint);
    void Arrive(Character& teleporter);
    static void ForgetGone();
};

}  // namespace fennick
