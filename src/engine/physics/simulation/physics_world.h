#pragma once

#include "engine/physics/simulation/contact_set.h"
#include "engine/physics/simulation/joint_set.h"
#include "engine/physics/simulation/physics_settings.h"
#include "engine/scene/system.h"

namespace fennick {

/// Keeps colliders and bodies in step with their objects, and runs Bullet's collision tests and solver over those that
/// are awake. Components only leave notes here; `CatchUp` acts on them before anything is asked or simulated.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    void OnPhase(Phase phase) override;

    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    void NotePose(ColliderState& collider);
    /// Its body, its layer or one of their switches has changed.
    void NoteRules(ColliderState& collider);

    /// Starts the body afresh from wherever its object will be.
    void Restart(BodyState& body);
    void Remove(BodyState& body);
    void NotePose(BodyState& body);
    /// Brings a dynamic body into the step. `Wake` also starts its wait for sleep anew.
    void Enlist(BodyState& body);
    void Wake(BodyState& body);

    void CatchUp() { CatchUp(Mover::Game); }

    const PhysicsSettings settings = PhysicsSettings::Load();
    ColliderTree tree;
    ContactSet contacts{*this};
    JointSet joints{*this};

private:
    enum class Mover { Game, Simulation };

    void CatchUp(Mover mover);
    void CatchUp(BodyState& body, Mover mover);
    void CatchUp(ColliderState& collider);
    void SetBody(ColliderState& collider, BodyState* body);

    void Step(float seconds);
    void FindContacts(float seconds);
    void PutRestingToSleep(float seconds);
    void Solve(float seconds);
    void MoveBodies(float seconds);
    float FindFreeSeconds(BodyState& body, float seconds);
    void KeepFooting(BodyState& walker, float seconds);

    std::vector<ColliderState*> notedColliders;
    std::vector<BodyState*> notedBodies;
    std::vector<ColliderState*> stirred;
    std::vector<BodyState*> awake;
    std::uint32_t lastId = 0;
    std::int64_t step = 0;

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverSettings;
    btRigidBody ground{0, nullptr, nullptr};
};

}  // namespace fennick
