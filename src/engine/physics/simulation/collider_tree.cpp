/*
 * Keeps colliders in a Bullet tree, in boxes larger than they are, so that small moves cost
 * nothing.
 */
#include "engine/physics/simulation/collider_tree.h"

namespace fennick {

bool ColliderTree::Place(ColliderState& collider) {
    // The least room is as far as contacts reach.
    constexpr float kLeastRoom = 0.02f;
    constexpr float kRoom = 0.2f;
    const auto grown = [&](float room) {
        return btDbvtVolume::FromMM(ToBullet(collider.bounds.min - room), ToBullet(collider.bounds.max + room));
    };
    // A new collider gets little room, 0.04. One that has moved gets 0.2, since it may well move
    // again.
    if (!collider.leaf) {
        collider.leaf = tree.insert(grown(2 * kLeastRoom), &collider);
        ++addedSinceBalance;
        return true;
    }
    // The box is replaced before the collider touches its side, once less than 0.02 is left.
    if (collider.leaf->volume.Contain(grown(kLeastRoom))) return false;
    btDbvtVolume volume = grown(kRoom);
    tree.update(collider.leaf, volume);
    return true;
}

void ColliderTree::Remove(ColliderState& collider) {
    if (collider.leaf) tree.remove(std::exchange(collider.leaf, nullptr));
}

void ColliderTree::Balance() {
    constexpr int kFewestWorthIt = 64;
    constexpr int kSmallBranch = 4;
    // A tree of 1000 leaves is rebuilt after 500 additions, and a small one after 64.
    if (addedSinceBalance < std::max(kFewestWorthIt, tree.m_leaves / 2)) return;
    addedSinceBalance = 0;
    tree.optimizeTopDown(kSmallBranch);
}

}  // namespace fennick
