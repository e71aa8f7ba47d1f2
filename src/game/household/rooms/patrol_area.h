#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

NAMED_ENUM(TypeShape, SPHERE, RECTANGLE);

/// A patch of floor to walk to.
class PatrolMiniArea : public Component {
public:
    static void Describe(Schema<PatrolMiniArea>& schema);

    Vec3 GetRandomPositionInArea() const;
    /// How far from a drawn point walkable floor is looked for.
    static float GetMaxDistance(TypeShape) { return 20; }

private:
    Vec3 DrawOffset() const;

    TypeShape roomShape = TypeShape::SPHERE;
    // The rectangle reaches from half of the one to half of the other.
    Vec3 minBox = kZero;
    Vec3 maxBox = kZero;
    float minRadius = 10;
    float maxRadius = 20;
};

/// Deals out the patches below it like a deck of cards, so that a patrol visits them all. The deck is empty
/// until the object is first shown.
class PatrolArea : public Component {
public:
    Vec3 GetRandomPositionInArea();

    std::vector<Ref<PatrolMiniArea>> arrMiniAreas;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Reshuffle(); }
    void Reshuffle();

    int index = -1;
};

}  // namespace fennick
