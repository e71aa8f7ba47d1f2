#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"

namespace fennick {

/// The nearest to `from` of the places that are `eligible`. The first in the list competes whether it is or not, so the
/// answer is empty only for an empty list.
template <class Place, class Eligible>
Ref<Place> FindNearest(const std::vector<Ref<Place>>& places, Vec3 from, Eligible eligible) {
    Ref<Place> best;
    float bestDistanceSquared = kInfinity;
    for (const Ref<Place>& place : places) {
        if (best && !eligible(place)) continue;
        const float distanceSquared = DistanceSquared(place->GetPosition(), from);
        if (distanceSquared >= bestDistanceSquared) continue;
        best = place;
        bestDistanceSquared = distanceSquared;
    }
    return best;
}

}  // namespace fennick
