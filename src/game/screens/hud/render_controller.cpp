/*
 * Holds two groups of render passes in opposite states, one on while the other is off. One frame
 * after its first, it subscribes to the broker, and from then on the level start and the showing
 * or hiding of enemies all end in SetSeeThrough.
 */
#include "game/screens/hud/render_controller.h"

#include "engine/render/see_through_pass.h"
#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(RenderController);

void RenderController::Describe(Schema<RenderController>& schema) {
    schema.Field("SeeThroughFeatures", &RenderController::SeeThroughFeatures);
    schema.Field("TargetFeatures", &RenderController::TargetFeatures);
    schema.Operation("SetSeeThrough", &RenderController::SetSeeThrough);
}

void RenderController::OnFirstFrame() { Run(SubscribeAfterAFrame()); }

// The event hub may be made in the same frame as the level.
Sequence RenderController::SubscribeAfterAFrame() {
    co_await NextFrame();
    EventBroker& broker = *EventBroker::GetInstance();
    // A level start selects the hidden state, which also ends a reveal still on from before.
    broker.OnLevelStart.Add(this, &RenderController::Init);
    broker.OnShowEnemy.Add(this, &RenderController::ShowTarget);
    broker.OnHideEnemy.Add(this, &RenderController::HideTarget);
}

void RenderController::SetSeeThrough(bool isOn) {
    for (const Ref<SeeThroughPass>& pass : SeeThroughFeatures) pass->SetEnabled(isOn);
    for (const Ref<SeeThroughPass>& pass : TargetFeatures) pass->SetEnabled(!isOn);
}

}  // namespace fennick
