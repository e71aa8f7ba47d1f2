#pragma once

#include "game/world/layouts/layout_spawner.h"

namespace fennick {

/// Evenly round a circle, or part of one.
class CircleOutlineSpawner : public LayoutSpawner {
public:
    static void Describe(Schema<CircleOutlineSpawner>& schema);

private:
    void OnCreate() override;
    Spots FindSpots() override;
    std::string GetPickupName(int index) const override;

    int amount = 0;
    float radius = 10;
    float startAngle = 0;
    float maxAngle = 360;
    /// Content may give these in place of the circle.
    std::vector<Vec3> collectiblePositions;
};

/// Anywhere in a disc.
class CircleSpawner : public LayoutSpawner {
public:
    static void Describe(Schema<CircleSpawner>& schema);

private:
    Spots FindSpots() override;

    int amount = 0;
    float radius = 10;
};

/// Evenly along a line, both ends included.
class LineSpawner : public LayoutSpawner {
public:
    static void Describe(Schema<LineSpawner>& schema);

private:
    void OnCreate() override;
    Spots FindSpots() override;

    int amount = 5;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    std::vector<Vec3> collectiblePositions;
};

/// Anywhere in a rectangle.
class RectangleSpawner : public LayoutSpawner {
public:
    static void Describe(Schema<RectangleSpawner>& schema);

private:
    Spots FindSpots() override;

    int amount = 1;
    Vec3 size{10, 0, 10};
};

/// One, where the spawner stands.
class DirectSpawner : public LayoutSpawner {
public:
    /// Also replaces a pickup that has been destroyed.
    std::vector<Ref<Collectible>> GetCollectible() override;

private:
    Spots FindSpots() override;
    std::string GetPickupName(int index) const override;
};

}  // namespace fennick
