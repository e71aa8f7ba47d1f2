#pragma once

#include <functional>

#include "base/ref.h"
#include "engine/scene/layers.h"

namespace fennick {

class Character;

/// Opens in one frame of every few. Each gate draws its own phase, which spreads the bots' searches over the frames.
class FrameGate {
public:
    explicit FrameGate(int period);

    bool IsOpen() const;

private:
    int period;
    int updateFrame;
};

/// What a bot can tell about other characters. The transitions are made of these tests.
class Senses {
public:
    /// `blockers` are the layers that it cannot see through.
    explicit Senses(const Ref<Character>& self, LayerMask blockers = LayerMask::Of({"Wall", "Door"}))
        : self(self), blockers(blockers) {}

    /// The level's first living enemy that passes the test, who need not be the nearest.
    Ref<Character> FindEnemy(const std::function<bool(Character&)>& passes) const;
    bool IsAlly(const Ref<Character>& other) const;

    /// A draw, which a disguise tilts and which one who cannot die always wins.
    static bool Notices(Character& other);
    /// Whether the other is within earshot, which its stealth shortens.
    bool Hears(Character& other) const;
    /// The same for someone who is being followed, against whom stealth counts for more.
    bool StillHears(Character& other) const;

    bool IsFacing(const Character& other) const;
    bool HasLineOfSight(const Character& other) const;
    /// It sees what it faces, and all round at close range, where nothing is in the way.
    bool Sees(const Character& other) const;

private:
    Ref<Character> self;
    LayerMask blockers;
};

}  // namespace fennick
