/*
 * Runs a family member's timed stay at a place in the house. DoAct takes the user and either sends
 * them walking to the spot or starts the activity at once. From then on OnFrame watches for
 * arrival, for the end of the time and for a user who has left the DoActivity state, and EndAct
 * then cleans up and raises OnActivityEnd. RASingleSpot hangs its animation, emotion, pose, tools,
 * props and sound on StartAct and takes them off again in CleanUp, both of which work on the
 * shared `user`.
 */
#include "game/household/rooms/room_activity_spot.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "game/house/sound/sound_player.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"

namespace fennick {

namespace {

const AnimatorKey kEndActivity{"EndActivity"};

void PutAway(const Ref<SceneObject>& tool, const Ref<SceneObject>& holder) {
    // There is no holder yet when the first user was called away before getting here.
    if (!tool || !holder) return;
    tool->SetParent(holder, Keep::LocalPose);
    tool->SetActive(false);
}

}  // namespace

CONTENT_TYPE(RoomActivitySpot);
CONTENT_TYPE(RASingleSpot);
CONTENT_TYPE(RASpotGroup);

void RoomActivitySpot::Describe(Schema<RoomActivitySpot>& schema) {
    schema.Field("activeDuration", &RoomActivitySpot::activeDuration);
    schema.Field("moveToPosition", &RoomActivitySpot::moveToPosition);
    schema.Field("OnActivityEnd", &RoomActivitySpot::OnActivityEnd);
}

// The spot's own position is the destination that DoAct gives the agent, so a spot that is walked
// to is first moved onto the navigation mesh. One that is not walked to stays exactly where it was
// placed.
void RoomActivitySpot::OnFirstFrame() {
    if (moveToPosition) SnapToNavMesh();
}

// With no mesh point within the search distance the spot keeps its position and only an error is
// logged.
void RoomActivitySpot::SnapToNavMesh() {
    constexpr float kSearchDistance = 10;
    if (const auto point = Navigation::FindNearestPoint(GetPosition(), kSearchDistance)) {
        Object().SetPosition(*point);
    } else {
        Log::Error("Unable to find any position");
    }
}

// `user` has to be set before StartAct, because overrides reach the member through it. A running
// activity should be ended with EndAct before the next user comes, since CleanUp works on whoever
// `user` is at that moment.
void RoomActivitySpot::DoAct(const Ref<Human>& newUser) {
    user = newUser;
    inUse = true;
    moving = moveToPosition;
    if (moving) {
        user->context->agent->SetDestination(GetPosition());
    } else {
        StartAct();
    }
}

void RoomActivitySpot::StartAct() {
    // This is a moment in game time and not a length: started at 100 with a range of 5 to 10, the
    // activity ends between 105 and 110.
    activeTime = Time::GetGameTime() + Random::Range(activeDuration.x, activeDuration.y);
}

void RoomActivitySpot::OnFrame() {
    constexpr float kArrivalDistance = 1;
    if (!inUse) return;
    // Arrival counts from one unit away, so the member may stop a little short of the spot. Path
    // and speed are cleared first, so that the agent does not walk on during the activity.
    if (moving && distance(user->GetPosition(), GetPosition()) <= kArrivalDistance) {
        user->context->agent->speed = 0;
        user->context->agent->ClearPath();
        StartAct();
        moving = false;
    }
    // On the way here activeTime still holds the value of the activity before, or zero, so the
    // clock counts only once the user has arrived.
    const bool isOver = !moving && Time::GetGameTime() > activeTime;
    // A user who leaves the state ends the activity even while walking, so CleanUp can run without
    // StartAct having run.
    if (isOver || !user->IsInState(Human::BehaviorState::DoActivity)) EndAct();
    // This is called in each frame that began in use: during the walk, and also right after EndAct
    // in the last one. An override has to allow for both.
    ProcessAct();
}

// The flag is cleared first, so a second call does nothing, even one made from within CleanUp or a
// listener. Listeners are told last and find the spot cleaned up and free.
void RoomActivitySpot::EndAct() {
    if (!inUse) return;
    inUse = false;
    CleanUp();
    OnActivityEnd.Raise();
}

void RASingleSpot::Describe(Schema<RASingleSpot>& schema) {
    schema.Extends<RoomActivitySpot>();
    schema.Field("useAnimation", &RASingleSpot::useAnimation);
    schema.Field("animationName", &RASingleSpot::animationName);
    schema.Field("transitionTime", &RASingleSpot::transitionTime);
    schema.Field("useEmotion", &RASingleSpot::useEmotion);
    schema.Field("emotion", &RASingleSpot::emotion);
    schema.Field("snapCustomPosition", &RASingleSpot::snapCustomPosition);
    schema.Field("targetPosition", &RASingleSpot::targetPosition);
    schema.Field("useTool", &RASingleSpot::useTool);
    schema.Field("rTool", &RASingleSpot::rTool);
    schema.Field("lTool", &RASingleSpot::lTool);
    schema.Field("useProps", &RASingleSpot::useProps);
    schema.Field("props", &RASingleSpot::props);
    schema.Field("useSound", &RASingleSpot::useSound);
    schema.Field("soundPlayer", &RASingleSpot::soundPlayer);
}

// Hides tools and props until an activity needs them. Once one is acting, hiding them would take
// away what StartAct has just brought out. A user who is still walking does not prevent it, as
// StartAct shows everything on arrival.
void RASingleSpot::OnFirstFrame() {
    RoomActivitySpot::OnFirstFrame();
    // A member may have begun here earlier in this very frame.
    if (IsActing()) return;
    for (const Ref<SceneObject>& tool : {rTool, lTool}) {
        if (useTool && tool) tool->SetActive(false);
    }
    ShowProps(false);
}

void RASingleSpot::StartAct() {
    RoomActivitySpot::StartAct();
    AiController& member = *user->context;
    if (useAnimation) {
        member.animator->CrossFade(AnimatorKey(animationName), transitionTime);
        // An animator trigger stays set until a transition uses it. One left over from an earlier
        // CleanUp, perhaps for a user who never arrived, would otherwise end this animation as
        // soon as it began.
        member.animator->ResetTrigger(kEndActivity);
    }
    if (useEmotion) member.humanRelated->currentEmotion = emotion;
    if (snapCustomPosition) TakePose();
    if (useTool) {
        HandOut(rTool, rToolHolder, false);
        HandOut(lTool, lToolHolder, true);
    }
    ShowProps(true);
    if (useSound) soundPlayer->PlaySound();
}

void RASingleSpot::CleanUp() {
    AiController& member = *user->context;
    if (useAnimation) member.animator->SetTrigger(kEndActivity);
    // The face returns to the default, not to the one the member had before the activity.
    if (useEmotion) member.humanRelated->currentEmotion = HumanEmotion::DEFAULT;
    if (snapCustomPosition) {
        member.agent->SetEnabled(true);
        // A tween still under way would go on pulling the member towards targetPosition after the
        // agent has taken over again.
        for (const Tween& tween : tweens) tween.Kill();
    }
    PutAway(rTool, rToolHolder);
    PutAway(lTool, lToolHolder);
    ShowProps(false);
    if (useSound) soundPlayer->StopSound();
}

// The agent is switched off because it would compete with the tweens for the member's position.
// Both tweens go by speed and not by duration: 6 units take 2 seconds and a quarter turn takes
// half a second.
void RASingleSpot::TakePose() {
    constexpr float kUnitsPerSecond = 3, kDegreesPerSecond = 180;
    user->context->agent->SetEnabled(false);
    tweens = {Tweens::Move(user->Object(), targetPosition->GetPosition(), kUnitsPerSecond).BySpeed(),
              Tweens::Rotate(user->Object(), targetPosition->GetRotation(), kDegreesPerSecond).BySpeed()};
}

// The holder is noted once, before the tool first goes to a hand, so that PutAway can return it to
// the parent it had at rest.
void RASingleSpot::HandOut(const Ref<SceneObject>& tool, Ref<SceneObject>& holder, bool isLeftHand) {
    if (!tool) return;
    if (!holder) holder = tool->GetParent();
    tool->SetActive(true);
    user->HoldTool(tool, isLeftHand);
}

void RASingleSpot::ShowProps(bool isOn) {
    if (!useProps) return;
    for (const Ref<SceneObject>& prop : props) prop->SetActive(isOn);
}

void RASpotGroup::Describe(Schema<RASpotGroup>& schema) {
    schema.Extends<RoomActivitySpot>();
    schema.Field("activites", &RASpotGroup::activites);
}

}  // namespace fennick
