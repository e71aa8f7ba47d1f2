/*
 * Plays a timeline by starting the cues that each frame's step in time passes over. `Play` only
 * checks the bindings and sets flags; `Update` does the work, moving keyed objects and starting
 * cues. `directing` outlasts `playing` at a natural end, so that animators and cameras are handed
 * back one update later, whereas `Stop` hands them back at once. Signals run other code in the
 * middle of an update, which may stop or restart this player.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_stack.h"
#include "engine/animation/signal_receiver.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {

using Kind = TimelineTrack::Kind;

void TimelinePlayer::Describe(Schema<TimelinePlayer>& schema) {
    // After the components that it may start to direct as it is enabled.
    schema.Order(kEngineOrder + 1);
    schema.Field("timeline", &TimelinePlayer::timeline);
    schema.Field("bindings", &TimelinePlayer::bindings);
    schema.Field("playOnEnable", &TimelinePlayer::playOnEnable);
    schema.Operation("Play", &TimelinePlayer::Play);
    schema.Operation("Stop", &TimelinePlayer::Stop);
    schema.AfterLoad(&TimelinePlayer::CheckBindingNames);
    schema.AfterLoad(&TimelinePlayer::CheckBoundObjects);
}

void TimelinePlayer::OnCreate() { SystemOf<AnimationSystem>().Add(*this); }

void TimelinePlayer::OnEnable() {
    if (playOnEnable) Play();
}

// Null both for a name without a binding and for one bound to no object.
Ref<SceneObject> TimelinePlayer::FindBound(const std::string& name) const {
    const auto found = bindings.find(name);
    return found == bindings.end() ? nullptr : found->second;
}

template <class T>
T& TimelinePlayer::GetBound(const std::string& name, const ContentNode& where) const {
    const Ref<SceneObject> object = FindBound(name);
    const Ref<T> component = object ? object->Find<T>() : nullptr;
    if (!component) where.Fail("{} binds no {} to '{}'", Object().GetPath(), TypeName(typeid(T)), name);
    return *component;
}

// Catches misspelt names in content. Names given later through `Bind` do not pass through here.
void TimelinePlayer::CheckBindingNames() const {
    if (!timeline) return;
    for (const auto& binding : bindings) {
        const auto isShot = [&](const TimelineTrack::Cue& cue) { return cue.name->AsText() == binding.first; };
        const auto isUser = [&](const TimelineTrack& track) {
            return track.name == binding.first ||
                   (track.kind == Kind::Camera && std::ranges::any_of(track.cues, isShot));
        };
        if (std::ranges::none_of(timeline->tracks, isUser)) {
            throw Error("the timeline has no track or camera '{}'", binding.first);
        }
    }
}

void TimelinePlayer::CheckBoundObjects() const {
    if (!timeline) return;
    for (const TimelineTrack& track : timeline->tracks) {
        if (!FindBound(track.name)) continue;
        // A track of keys has no cues, so only signal tracks reach the last branch.
        for (const TimelineTrack::Cue& cue : track.cues) {
            const std::string& name = cue.name->AsText();
            if (track.kind == Kind::Animation) {
                GetBound<Animator>(track.name, *track.source).FindClip(*cue.name);
            } else if (track.kind == Kind::Camera) {
                GetBound<CameraBrain>(track.name, *track.source);
                GetBound<VirtualCamera>(name, *cue.name);
            } else if (track.kind == Kind::Audio) {
                GetBound<AudioSource>(track.name, *track.source);
            } else if (const auto& receiver = GetBound<SignalReceiver>(track.name, *track.source);
                       !receiver.signals.contains(name)) {
                cue.name->Fail("{} has no signal '{}'", receiver.Object().GetPath(), name);
            }
        }
    }
}

void TimelinePlayer::SetTimeline(const Ref<Timeline>& newTimeline) {
    if (newTimeline == timeline) return;
    // Has to come before the change, as stopping walks the tracks of the old timeline.
    Stop();
    timeline = newTimeline;
}

void TimelinePlayer::Play() {
    if (!timeline || !IsRunning()) return;
    CheckBoundObjects();
    time = 0;
    // `directing` is set before any cue has taken over, so a `Stop` from here on always hands
    // back.
    playing = atStart = directing = true;
}

void TimelinePlayer::Stop() {
    // Sounds are cut only when playback is interrupted. At a natural end `Update` has already
    // cleared `playing`, so they ring out.
    if (std::exchange(playing, false)) {
        for (const TimelineTrack& track : timeline->tracks) {
            const Ref<SceneObject> object = track.kind == Kind::Audio ? FindBound(track.name) : nullptr;
            if (const Ref<AudioSource> source = object ? object->Find<AudioSource>() : nullptr) source->Stop();
        }
    }
    HandBack();
}

void TimelinePlayer::HandBack() {
    // Makes a second call harmless. The flag is set only by `Play`, which needs a timeline, so
    // `timeline` is not null below.
    if (!std::exchange(directing, false)) return;
    for (const TimelineTrack& track : timeline->tracks) {
        const Ref<SceneObject> object = FindBound(track.name);
        if (!object) continue;
        if (const Ref<Animator> animator = object->Find<Animator>()) animator->LetGo(this);
        const Ref<CameraBrain> brain = object->Find<CameraBrain>();
        // An animator is let go whatever the track's kind, but a brain only for a camera track, as
        // the fade-out is that track's.
        if (brain && track.kind == Kind::Camera) brain->LetGo(this, track.fadeOutSeconds);
    }
}

void TimelinePlayer::Update() {
    // A frame after the end, by when whoever watches for it has started the next timeline, so no gap shows between.
    if (!playing) return HandBack();

    constexpr float kBeforeStart = -1;
    // A cue starts when its time is greater than `after`, so one at 0 needs a start below 0. Cue
    // times are never negative.
    float after = std::exchange(atStart, false) ? kBeforeStart : time;
    float now = time + Time::GetDelta();
    // Each pass finishes one round. With a length of 4, a time of 3.9 and a step of 0.3, cues
    // after 3.9 and up to 4 start first, told that it is 4.2; then `now` becomes 0.2 and the call
    // below starts those from 0 to 0.2. A very long frame goes round several times.
    for (; timeline->loop && now >= timeline->seconds; now -= timeline->seconds) {
        if (!StartCues(std::exchange(after, kBeforeStart), timeline->seconds, now)) return;
    }
    time = std::min(now, timeline->seconds);
    // Before the cues below, so that their signals find objects where this frame puts them.
    MoveObjects();
    // If a signal has restarted the player, the false result keeps `playing` from being cleared
    // here.
    if (StartCues(after, time, time) && time >= timeline->seconds) playing = false;
}

// False once a signal has stopped or restarted the player.
bool TimelinePlayer::StartCues(float after, float upTo, float now) {
    for (const TimelineTrack& track : timeline->tracks) {
        for (const TimelineTrack::Cue& cue : track.cues) {
            // The start is left out and the end is included, so successive frames meet without a
            // gap or a repeat: a cue at 1.0 starts in the frame that ends at 1.0, not in the next.
            if (cue.time <= after || cue.time > upTo || !FindBound(track.name)) continue;
            Guarded(GetLifeline(), [&] { StartCue(track, cue, now - cue.time); });
            // `Update` has cleared `atStart`, so finding it set means that `Play` was called
            // again. Returning at once matters, as the handler may also have replaced the timeline
            // whose tracks are being walked.
            if (!playing || atStart) return false;
        }
    }
    return true;
}

void TimelinePlayer::StartCue(const TimelineTrack& track, const TimelineTrack::Cue& cue, float lateness) {
    const std::string& name = cue.name->AsText();
    if (track.kind == Kind::Animation) {
        Animator& animator = GetBound<Animator>(track.name, *track.source);
        const Clip clip = animator.FindClip(*cue.name);
        // The share of the clip that should have played by now. A cue that is 0.2 s late at speed
        // 2, with a clip of 4 s, starts at 0.1.
        const float progress = lateness * cue.speed / clip.GetSeconds();
        animator.TakeOver(this, {clip, nullptr, cue.loops, cue.speed, progress, cue.fadeSeconds});
    } else if (track.kind == Kind::Camera) {
        GetBound<CameraBrain>(track.name, *track.source)
            .TakeOver(this, GetBound<VirtualCamera>(name, *cue.name), cue.fadeSeconds);
    } else if (track.kind == Kind::Audio) {
        // Lateness is not made up for here: a sound plays from its beginning.
        GetBound<AudioSource>(track.name, *track.source).PlayOneShot(cue.sound, cue.volume);
    } else {
        GetBound<SignalReceiver>(track.name, *track.source).signals[name].Raise();
    }
}

void TimelinePlayer::MoveObjects() const {
    for (const TimelineTrack& track : timeline->tracks) {
        const Ref<SceneObject> object = FindBound(track.name);
        if (!object) continue;
        // Only properties that have keys are set, so a track that just turns an object leaves its
        // position and scale to others.
        if (!track.curve.at.IsEmpty()) object->SetLocalPosition(track.curve.at.At(time));
        if (track.curve.Turns()) object->SetLocalRotation(track.curve.GetRotation(time));
        if (!track.curve.scale.IsEmpty()) object->SetLocalScale(track.curve.scale.At(time));
    }
}

CONTENT_TYPE(TimelinePlayer);

}  // namespace fennick
