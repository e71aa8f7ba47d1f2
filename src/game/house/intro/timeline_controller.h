#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Timeline;
class TimelinePlayer;

/// Plays a timeline that moves the pet and the camera. Its keys count from this object's pose.
class TimelineController : public Component {
public:
    static void Describe(Schema<TimelineController>& schema);

    void Initialize();
    /// Without a timeline it plays its own. The action runs once, at the end.
    void PlayTimelineAsset(const Ref<Timeline>& timeline, Callback action = {});
    void StartTimeline();
    void EndTimeline();
    /// Runs the end action even when nothing is playing.
    void ForceEndTimeline();
    /// Makes it the controller's own.
    void SetTimelineAsset(const Ref<Timeline>& timeline);
    /// Binds the tracks that stand for the pet, the camera and the signals. The rest are content's to bind.
    void AsignBinding();

private:
    Sequence WaitForEnd();

    Ref<TimelinePlayer> director;
    Ref<Timeline> targetTimeline;
    Callback endAction;
    bool inited = false;
    JobHandle waitTimelineRoutine;
};

}  // namespace fennick
