#pragma once

#include "game/characters/movers/ai_mover.h"

namespace fennick {

/// Wanders from one random place to the next, with a rest at each, and turns back from doors.
class AIPatroller : public AIMover {
public:
    explicit AIPatroller(const Ref<Character>& character);

    /// Seconds; the longest rest, when rests are random.
    float RestTime = 0.5f;
    bool IsRandomRestTime = false;

    void OnStart() override;
    void Move() override;
    Vec3 GetNextPosition() override;

    bool IsResting() const;
    /// A walkable place 10 to 19 units away, or here when there is none.
    Vec3 GetRandomPosition() const;

private:
    static constexpr float kWalking = -1;

    /// The game time of the last arrival, or `kWalking`.
    float reachDestinationTimeStamp = 0;
    float nextRestTime = 0;
};

}  // namespace fennick
