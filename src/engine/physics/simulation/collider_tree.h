#pragma once

#include "engine/physics/simulation/collider_state.h"

namespace fennick {

/// The live colliders by place, each in a box with some room to move. It visits them in no fixed order.
class ColliderTree {
public:
    /// True when the collider is new, or has left its box.
    bool Place(ColliderState& collider);
    void Remove(ColliderState& collider);
    /// Rebuilds the tree if many colliders have come since the last time.
    void Balance();

    static Bounds GetRoom(const ColliderState& collider) { return BoxOf(*collider.leaf); }

    template <class Visit>
    void ForEachIn(const Bounds& region, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(region.min), ToBullet(region.max));
        const auto reaches = [&](const btDbvtNode& node) { return Intersect(node.volume, volume); };
        Walk(tree.m_root, reaches, visit);
    }

    /// Those near a box of these half extents as it moves along the path.
    template <class Visit>
    void ForEachAlong(const Ray& path, float maxDistance, Vec3 reach, Visit&& visit) const {
        constexpr float kLevel = 1e-12f;
        const Vec3 pace = 1.f / glm::mix(path.direction, Vec3(kLevel), glm::equal(path.direction, kZero));
        const auto reaches = [&](const btDbvtNode& node) {
            const Vec3 low = (FromBullet(node.volume.Mins()) - reach - path.origin) * pace;
            const Vec3 high = (FromBullet(node.volume.Maxs()) + reach - path.origin) * pace;
            const Vec3 enter = glm::min(low, high);
            const Vec3 leave = glm::max(low, high);
            return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, maxDistance});
        };
        Walk(tree.m_root, reaches, visit);
    }

private:
    static Bounds BoxOf(const btDbvtNode& node) {
        return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
    }

    template <class Test, class Visit>
    static void Walk(const btDbvtNode* node, const Test& reaches, Visit& visit) {
        if (!node || !reaches(*node)) return;
        if (node->isleaf()) return visit(*static_cast<ColliderState*>(node->data));
        Walk(node->childs[0], reaches, visit);
        Walk(node->childs[1], reaches, visit);
    }

    btDbvt tree;
    int addedSinceBalance = 0;
};

}  // namespace fennick
