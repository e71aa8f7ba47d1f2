/*
 * Works out where pickups go for each layout shape, leaving the spawning itself to LayoutSpawner,
 * which calls FindSpots. The circle outline and the line fix their positions in OnCreate, so each
 * respawn uses the same places. The disc, the rectangle and the single spot search again on every
 * spawn, and the first two draw new random points each time. All of them move their points to the
 * navigation mesh.
 */
#include "game/world/layouts/layout_shapes.h"

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

CONTENT_TYPE(CircleOutlineSpawner);
CONTENT_TYPE(CircleSpawner);
CONTENT_TYPE(LineSpawner);
CONTENT_TYPE(RectangleSpawner);
CONTENT_TYPE(DirectSpawner);

void CircleOutlineSpawner::Describe(Schema<CircleOutlineSpawner>& schema) {
    schema.Extends<LayoutSpawner>();
    schema.Field("amount", &CircleOutlineSpawner::amount);
    schema.Field("radius", &CircleOutlineSpawner::radius);
    schema.Field("startAngle", &CircleOutlineSpawner::startAngle);
    schema.Field("maxAngle", &CircleOutlineSpawner::maxAngle);
    schema.Field("collectiblePositions", &CircleOutlineSpawner::collectiblePositions);
}

void CircleOutlineSpawner::OnCreate() {
    constexpr float kGroundSearchDistance = 15;
    // Positions that came with the content win, and the circle settings are then ignored.
    if (!collectiblePositions.empty()) return;
    for (int i = 0; i < amount; ++i) {
        // The step divides the full circle and not the arc, so maxAngle cuts slots off: an amount
        // of 8 from 0 with a maxAngle of 90 tries 0, 45 and 90 and stops at 135. The first slot is
        // tried even when startAngle is beyond maxAngle.
        const float angle = startAngle + i * 360.f / amount;
        if (i > 0 && angle > maxAngle) break;
        const Vec3 point = GetPosition() + VectorUlti::GetVectorFromAngle(angle) * radius;
        // A point with no ground in reach is left out, so the list may be shorter than amount and
        // has no empty slots.
        if (const auto ground = Navigation::FindNearestPoint(point, kGroundSearchDistance))
            collectiblePositions.push_back(*ground);
    }
}

LayoutSpawner::Spots CircleOutlineSpawner::FindSpots() {
    return {collectiblePositions.begin(), collectiblePositions.end()};
}

std::string CircleOutlineSpawner::GetPickupName(int index) const { return fmt::format("{} {}", Object().name, index); }

void CircleSpawner::Describe(Schema<CircleSpawner>& schema) {
    schema.Extends<LayoutSpawner>();
    schema.Field("amount", &CircleSpawner::amount);
    schema.Field("radius", &CircleSpawner::radius);
}

LayoutSpawner::Spots CircleSpawner::FindSpots() {
    Spots spots;
    for (int i = 0; i < amount; ++i) {
        // Drawing the distance evenly, and not by area, crowds the points toward the centre: about
        // half fall within half the radius, which is a quarter of the disc.
        const float away = Random::Range(0.f, radius);
        const Vec3 point = Object().PointToWorld(VectorUlti::GetVectorFromAngle(Random::Range(0.f, 360.f)) * away);
        // A miss is stored as an empty slot, so there are as many slots as amount and the names
        // keep their numbers.
        spots.push_back(Navigation::FindNearestPoint(point, kInfinity));
        if (!spots.back()) Log::Info("{} {}", Object().name, VectorUlti::ToText(point));
    }
    return spots;
}

void LineSpawner::Describe(Schema<LineSpawner>& schema) {
    schema.Extends<LayoutSpawner>();
    schema.Field("amount", &LineSpawner::amount);
    schema.Field("startPoint", &LineSpawner::startPoint);
    schema.Field("endPoint", &LineSpawner::endPoint);
    schema.AfterLoad([](const LineSpawner& line) {
        // OnCreate divides by amount - 1, which would be zero for a single pickup.
        if (line.amount < 2) throw Error("a line needs an amount of at least 2");
    });
}

void LineSpawner::OnCreate() {
    // Without both ends there are no positions, and the spawner then lays out nothing.
    if (!startPoint || !endPoint) return;
    const Vec3 start = startPoint->GetPosition();
    // There is one gap fewer than there are pickups: 5 of them over 20 units stand 5 apart, at 0,
    // 5, 10, 15 and 20.
    const Vec3 step = (endPoint->GetPosition() - start) / static_cast<float>(amount - 1);
    for (int i = 0; i < amount; ++i) {
        const Vec3 point = start + step * static_cast<float>(i);
        // The search reaches no farther than one step; a point without ground that near is
        // dropped.
        if (const auto ground = Navigation::FindNearestPoint(point, length(step)))
            collectiblePositions.push_back(*ground);
    }
}

LayoutSpawner::Spots LineSpawner::FindSpots() { return {collectiblePositions.begin(), collectiblePositions.end()}; }

void RectangleSpawner::Describe(Schema<RectangleSpawner>& schema) {
    schema.Extends<LayoutSpawner>();
    schema.Field("amount", &RectangleSpawner::amount);
    schema.Field("size", &RectangleSpawner::size);
}

LayoutSpawner::Spots RectangleSpawner::FindSpots() {
    const Vec3 half = size / 2.f;
    Spots spots;
    for (int i = 0; i < amount; ++i) {
        // The height in size is not used. A size of 10 by 10 gives offsets from -5 to 5 on both
        // axes, turned and placed with the object.
        const Vec3 local{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
        spots.push_back(Navigation::FindNearestPoint(Object().PointToWorld(local), kInfinity));
        if (!spots.back()) Log::Info("{} {}", GetDebugName(), VectorUlti::ToText(GetPosition()));
    }
    return spots;
}

std::vector<Ref<Collectible>> DirectSpawner::GetCollectible() {
    // FindSpots gives exactly one slot, so front() exists once Spawn has run. It is null if no
    // ground was found, and every later call then tries again.
    if (!collectibles || !collectibles->front()) Spawn();
    return *collectibles;
}

LayoutSpawner::Spots DirectSpawner::FindSpots() { return {Navigation::FindNearestPoint(GetPosition(), kInfinity)}; }

std::string DirectSpawner::GetPickupName(int) const { return collectibleParameter->address; }

}  // namespace fennick
