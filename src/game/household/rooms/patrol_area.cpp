/*
 * Picks places to patrol to. PatrolArea deals its patches in shuffled order, and each patch draws
 * a random point and moves it onto walkable floor.
 */
#include "game/household/rooms/patrol_area.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

CONTENT_TYPE(PatrolMiniArea);
CONTENT_TYPE(PatrolArea);

void PatrolMiniArea::Describe(Schema<PatrolMiniArea>& schema) {
    schema.Field("roomShape", &PatrolMiniArea::roomShape);
    schema.Field("minBox", &PatrolMiniArea::minBox);
    schema.Field("maxBox", &PatrolMiniArea::maxBox);
    schema.Field("minRadius", &PatrolMiniArea::minRadius);
    schema.Field("maxRadius", &PatrolMiniArea::maxRadius);
}

Vec3 PatrolMiniArea::GetRandomPositionInArea() const {
    const Vec3 drawn = GetPosition() + DrawOffset();
    // If no walkable point lies within reach, the drawn point is returned as it is.
    return Navigation::FindNearestPoint(drawn, GetMaxDistance(roomShape)).value_or(drawn);
}

Vec3 PatrolMiniArea::DrawOffset() const {
    if (roomShape == TypeShape::RECTANGLE) {
        // With minBox.x at -4 and maxBox.x at 6, x falls between -2 and 3.
        return {Random::Range(minBox.x / 2, maxBox.x / 2), 0, Random::Range(minBox.z / 2, maxBox.z / 2)};
    }
    const float radius = Random::Range(minRadius, maxRadius);
    const Vec2 offset = Random::InsideUnitCircle() * radius;
    return {offset.x, 0, offset.y};
}

void PatrolArea::OnCreate() { arrMiniAreas = Object().FindAllInChildren<PatrolMiniArea>(); }

void PatrolArea::Reshuffle() {
    ListUlti::Shuffle(arrMiniAreas);
    index = -1;
}

Vec3 PatrolArea::GetRandomPositionInArea() {
    if (arrMiniAreas.empty()) return GetPosition();
    // index is the patch dealt last. With three patches, index 2 triggers a reshuffle to -1, and
    // the next line deals patch 0.
    if (index + 1 == std::ssize(arrMiniAreas)) Reshuffle();
    return arrMiniAreas[++index]->GetRandomPositionInArea();
}

}  // namespace fennick
