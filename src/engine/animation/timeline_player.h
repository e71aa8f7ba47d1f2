#pragma once

#include <map>

#include "engine/animation/timeline.h"
#include "engine/scene/component.h"

namespace fennick {

/// Plays a timeline on the objects that are bound to its tracks' names. A track that has none is skipped.
class TimelinePlayer : public Component {
public:
    static void Describe(Schema<TimelinePlayer>& schema);

    Ref<Timeline> GetTimeline() const { return timeline; }
    /// Stops the one that is playing. The bindings stay.
    void SetTimeline(const Ref<Timeline>& newTimeline);
    /// `name` is a track's, or that of a camera in a shot.
    void Bind(const std::string& name, const Ref<SceneObject>& object) { bindings[name] = object; }
    void Bind(const std::string& name, const Component& component) { Bind(name, component.Object()); }

    /// From the start. Raises an error when a bound object lacks what its track needs. Does nothing while not running.
    void Play();
    /// Objects stay where they are; animators and the camera are handed back.
    void Stop();
    bool IsPlaying() const { return playing; }
    float GetTime() const { return time; }

    bool playOnEnable = false;

private:
    friend class AnimationSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Update();
    bool StartCues(float after, float upTo, float now);
    void StartCue(const TimelineTrack& track, const TimelineTrack::Cue& cue, float lateness);
    void MoveObjects() const;
    void HandBack();
    void CheckBindingNames() const;
    void CheckBoundObjects() const;
    Ref<SceneObject> FindBound(const std::string& name) const;
    template <class T>
    T& GetBound(const std::string& name, const ContentNode& where) const;

    Ref<Timeline> timeline;
    std::map<std::string, Ref<SceneObject>> bindings;
    float time = 0;
    bool playing = false;
    /// No update has run since `Play`.
    bool atStart = false;
    /// Animators or a camera brain may still be under this player's direction.
    bool directing = false;
};

}  // namespace fennick
