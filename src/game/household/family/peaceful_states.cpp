/*
 * Runs the calm states, which either walk between random points or go from one activity spot to
 * another. For activities, StartNewAct takes a spot and listens for its end, WaitStartNewAct then
 * sets a time for the next act, and OnUpdate starts it when that time comes.
 */
#include "game/household/family/peaceful_states.h"

#include "engine/scene/time.h"
#include "game/household/rooms/room.h"
#include "game/household/rooms/room_activity_spot.h"
#include "game/household/rooms/room_manager.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

void HumanPatrolState::OnEnter() {
    walk.Begin();
    FaceTheWay();
    human.onCalm.Raise();
}

void HumanPatrolState::OnExit() { agent.SetStopped(true); }

void HumanPatrolState::OnUpdate() {
    agent.SetStopped(false);
    walk.Update(agent, context.dataRole->walkSpeed, [this] { return DrawPoint(); });
}

Vec3 HumanPatrolState::DrawPoint() const { return context.room->GetPatrolPosition(); }

Vec3 WoodmanPatrolState::DrawPoint() const { return RoomManager::Instance->GetRandomPositionInUnlockedRooms(); }

void HumanDoActivityState::OnEnter() {
    FaceTheWay();
    human.onCalm.Raise();
    StartNewAct();
}

void HumanDoActivityState::OnExit() {
    newActTime.reset();
    CleanUp();
}

void HumanDoActivityState::OnUpdate() {
    if (!newActTime || Time::GetGameTime() < *newActTime) return;
    newActTime.reset();
    StartNewAct();
}

Ref<RoomActivitySpot> HumanDoActivityState::DrawSpot() const {
    constexpr int kMostDraws = 20;
    for (int draw = 1;; ++draw) {
        const Ref<RoomActivitySpot> spot = ListUlti::GetRandom(context.room->activities.GetRandom());
        // The last draw is accepted whatever it is, or a room whose only spot is taken would keep
        // the loop going forever.
        if (draw == kMostDraws || (spot != currentActivity && !spot->inUse)) return spot;
    }
}

void HumanDoActivityState::StartNewAct() {
    currentActivity = DrawSpot();
    // CleanUp has left the speed at 0 after an earlier act.
    agent.speed = context.dataRole->walkSpeed;
    agent.SetStopped(false);
    currentActivity->DoAct(human);
    currentActivity->OnActivityEnd.Add(this, &HumanDoActivityState::WaitStartNewAct);
}

void HumanDoActivityState::WaitStartNewAct() {
    constexpr float kShortestPauseSeconds = 0.5f, kLongestPauseSeconds = 1.2f;
    CleanUp();
    // An act that ends at 10 seconds is followed by the next between 10.5 and 11.2.
    newActTime = Time::GetGameTime() + Random::Range(kShortestPauseSeconds, kLongestPauseSeconds);
}

void HumanDoActivityState::CleanUp() {
    if (!currentActivity) return;
    // Removed before EndAct, so that an end raised there cannot schedule another act. The spot
    // itself is remembered, for DrawSpot to avoid it next time.
    currentActivity->OnActivityEnd.Remove(this, &HumanDoActivityState::WaitStartNewAct);
    currentActivity->EndAct();
    agent.speed = 0;
    agent.SetStopped(true);
}

}  // namespace fennick
