#pragma once

#include <deque>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/body_state.h"

namespace fennick {

class PhysicsWorld;

/// The running joints. Their constraints are made anew for each step, so nothing has to follow a body's changes.
class JointSet {
public:
    /// A joint that holds a dynamic body in this step.
    struct Link {
        const Joint* joint;
        BodyState* own;
        BodyState* other;
    };

    explicit JointSet(PhysicsWorld& world) : world(world) {}

    static bool AreJoined(const BodyState& a, const BodyState& b) {
        return a.joinedTo == &b.body || b.joinedTo == &a.body;
    }
    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// Fills `links`, and wakes what hangs from a kinematic body that has moved.
    void FindLinks(std::int64_t step, float seconds);
    /// Brings the bodies that are joined to an awake one into the step.
    void EnlistPartners();
    /// For the links that are awake. They last until the next call.
    std::vector<btTypedConstraint*> MakeConstraints();

    std::vector<Link> links;

private:
    PhysicsWorld& world;
    std::vector<Joint*> joints;
    std::deque<btGeneric6DofSpring2Constraint> constraints;
};

}  // namespace fennick
