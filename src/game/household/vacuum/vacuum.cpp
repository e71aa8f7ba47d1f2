/*
 * Drives the robot vacuum through a state machine whose one registered state is the patrol. The
 * patrol hands its agent to a RestingWalk, which gets its destinations from the room manager.
 */
#include "game/household/vacuum/vacuum.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/schema.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

CONTENT_TYPE(Vacuum);
CONTENT_TYPE(VacuumFSM);

void Vacuum::Describe(Schema<Vacuum>& schema) {
    schema.Required("agent", &Vacuum::agent);
    schema.Field("speed", &Vacuum::speed);
}

void VacuumFSM::Describe(Schema<VacuumFSM>& schema) {
    schema.Required("vacuum", &VacuumFSM::vacuum);
    schema.Operation("ChangeState", &VacuumFSM::ChangeState);
}

void VacuumFSM::OnFirstFrame() { InitializeStates(); }

// The state has to be in States before the transition looks for it. It also binds to the vacuum's
// agent when it is made, so this waits for the first frame, when the scene's fields are filled.
void VacuumFSM::InitializeStates() {
    States.try_emplace(StateVacuum::Patrol, std::make_unique<VacuumPatrol>(*this));
    IsFunctioning = true;
    TransitionToState(StateVacuum::Patrol);
}

VacuumPatrol::VacuumPatrol(VacuumFSM& owner) : VacuumState(StateVacuum::Patrol, owner), agent(*owner.vacuum->agent) {}

void VacuumPatrol::OnEnter() {
    constexpr float kTurningSpeed = 360;
    walk.Begin();
    agent.turningSpeed = kTurningSpeed;
    agent.drivesRotation = true;
}

void VacuumPatrol::OnUpdate() {
    // OnExit leaves the agent stopped, so a patrol that is entered again has to release it.
    if (agent.IsStopped()) agent.SetStopped(false);
    // The destination is passed as a function, which leaves it to the walk when to draw a new one.
    walk.Update(agent, vacuumFsm.vacuum->speed,
                [] { return RudozoVidur::Instance->roomManager->GetRandomPositionInUnlockedRooms(); });
}

void VacuumPatrol::OnExit() { agent.SetStopped(true); }

}  // namespace fennick
