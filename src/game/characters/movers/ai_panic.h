#pragma once

#include "game/characters/movers/ai_mover.h"

namespace fennick {

/// Flees a chaser, one dash at a time; walled in, it faces the chaser and trembles.
class AIPanic : public AIMover {
public:
    using AIMover::AIMover;

    /// The one to flee. It is forgotten once the dash is chosen.
    Ref<Character> Chaser;

    void Move() override;
    Vec3 GetNextPosition() override;

    /// A free way over the mesh, as nearly away from the chaser as it can find; zero when there is none.
    Vec3 GetDirectionRun() const;
};

}  // namespace fennick
