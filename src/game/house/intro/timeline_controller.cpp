/*
 * Plays a timeline on a director with the level's pet and camera parented under this object, and
 * watches each frame for its end. Every start goes through StartTimeline and every end through
 * EndTimeline, whether the timeline ran out or was forced. The end frees the pet and camera,
 * restores the controller's own timeline and only then runs the end action, which may start the
 * next controller.
 */
#include "game/house/intro/timeline_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/signal_receiver.h"
#include "engine/animation/timeline_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/scene/schema.h"
#include "game/house/root/fennick_level_manager.h"

namespace fennick {

namespace {

// A camera track is matched by its kind, whatever its name; the others by exact name. Null means
// that AsignBinding leaves the track's binding alone.
Ref<Component> FindTrackTarget(const TimelineTrack& track) {
    const FennickLevelManager& level = *FennickLevelManager::Instance;
    if (track.kind == TimelineTrack::Kind::Camera) return level.cameraBrain;
    if (track.name == "CharBodyTrack") return level.petBodyAnimator;
    if (track.name == "CharAnimTrack") return level.petAnimAnimator;
    if (track.name == "CamBodyTrack") return level.camBodyAnimator;
    if (track.name == "SignalTrack") return level.signalReceiver;
    return nullptr;
}

void PutPetAndCameraUnder(const Ref<SceneObject>& parent) {
    FennickLevelManager::Instance->petBodyAnimator->Object().SetParent(parent);
    FennickLevelManager::Instance->camBodyAnimator->Object().SetParent(parent);
}

}  // namespace

CONTENT_TYPE(TimelineController);

void TimelineController::Describe(Schema<TimelineController>& schema) {
    schema.Field("director", &TimelineController::director);
    schema.AfterLoad([](TimelineController& controller) {
        if (!controller.director) controller.director = controller.Find<TimelinePlayer>();
        if (!controller.director) throw Error("a TimelineController needs a director, or a TimelinePlayer beside it");
    });
}

void TimelineController::Initialize() {
    // Runs once, however many calls come. It must see the director before any borrowed timeline is
    // set, since what it finds is what EndTimeline puts back.
    if (std::exchange(inited, true)) return;
    targetTimeline = director->GetTimeline();
    AsignBinding();
}

void TimelineController::AsignBinding() {
    if (!director->GetTimeline()) return;
    for (const TimelineTrack& track : director->GetTimeline()->tracks) {
        if (const Ref<Component> target = FindTrackTarget(track)) director->Bind(track.name, *target);
    }
}

void TimelineController::SetTimelineAsset(const Ref<Timeline>& timeline) {
    targetTimeline = timeline;
    director->SetTimeline(timeline);
    AsignBinding();
}

void TimelineController::PlayTimelineAsset(const Ref<Timeline>& timeline, Callback action) {
    // First, or a borrowed timeline would be taken for the controller's own.
    Initialize();
    if (timeline) {
        director->SetTimeline(timeline);
        AsignBinding();
    }
    // An empty action doesn't clear one that is still waiting: that one runs at the end of this
    // play.
    if (action) endAction = std::move(action);
    StartTimeline();
}

void TimelineController::StartTimeline() {
    Initialize();
    FennickLevelManager::Instance->SetTimelineState(true, true);
    PutPetAndCameraUnder(Object());
    director->Play();
    // Restarting during a play would otherwise leave two watchers, each calling EndTimeline.
    waitTimelineRoutine.Stop();
    waitTimelineRoutine = Run(WaitForEnd());
}

Sequence TimelineController::WaitForEnd() {
    while (director->IsPlaying()) co_await NextFrame();
    EndTimeline();
}

void TimelineController::EndTimeline() {
    PutPetAndCameraUnder(nullptr);
    FennickLevelManager::Instance->SetTimelineState(false, true);
    // Before Initialize the own timeline is still null, and a forced end on a controller that
    // never played would wipe the director's.
    if (inited) director->SetTimeline(targetTimeline);
    // Taken out before it is called, so an action that plays this same controller again can leave
    // a new one without losing it.
    std::exchange(endAction, {})();
}

void TimelineController::ForceEndTimeline() {
    director->Stop();
    // Without this the watcher would see the stopped director and end the timeline a second time.
    waitTimelineRoutine.Stop();
    EndTimeline();
}

}  // namespace fennick
