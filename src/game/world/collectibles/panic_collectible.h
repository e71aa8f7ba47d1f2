#pragma once

#include "game/world/collectibles/collectible.h"

namespace fennick {

class Character;
class NavAgent;

/// A pickup that runs from whoever comes near. It needs a `NavAgent` beside it.
class PanicCollectible : public Collectible {
public:
    static void Describe(Schema<PanicCollectible>& schema);

    void GetCollected(Collector* collector) override;
    void Respawn() override;
    void OnUpdate() override;

private:
    void OnCreate() override;
    bool ShouldChangeDestination() const;
    Ref<Character> FindNearestThreat() const;
    Vec3 FindEscapeDirection(const Character& threat) const;
    void RunAwayFrom(const Character& threat);
    void Wander();
    void HeadFor(Vec3 point, float leeway);

    float changeDestinationTime = 1;
    float lastDestinationTime = 0;
    Ref<NavAgent> agent;
};

}  // namespace fennick
