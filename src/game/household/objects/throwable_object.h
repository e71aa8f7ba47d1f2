#pragma once

#include "game/household/objects/grabable_object.h"

namespace fennick {

class Breakable;
class NaughtyObject;

/// Something that flies when it is let go. It may break, and it may anger whoever it hits.
class ThrowableObject : public GrabableObject {
public:
    static void Describe(Schema<ThrowableObject>& schema);

    void Interact() override;
    void Trigger(Vec3 force) override;
    void GetComponent() override;

    float forceMultiplier = 1;
    bool isBreakable = false;
    Ref<Breakable> breakable;
    bool isNaughty = false;
    Ref<NaughtyObject> naughtyObject;
    Event<> onThrow;
    Event<> onRestore;

protected:
    void OnFirstFrame() override;
    /// Bounces a fast throw back out of whatever it has passed through.
    void OnAfterFrame() override;
    void LogContact(const Collision& collision) const;

private:
    void SetUpBreaking();
    void SetArmed(bool on);
    void PushAway(const AttackInfo& attack);
    bool Blocks(const RayHit& hit) const;

    float speedLimit = 12;
    float refectModifier = 0.4f;
    Vec3 lastPosition = kZero;
    bool speedLimitExceeded = false;
};

}  // namespace fennick
