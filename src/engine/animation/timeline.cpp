/*
 * Turns a timeline's written tracks into sorted cues and curves once its fields are loaded.
 * `ReadTracks` reads each entry of the map through `ReadTrack`, which reads list entries through
 * `ReadCue`, and then settles the length. Tracks and cues keep pointers into the content nodes, so
 * those must outlive the timeline.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

using Kind = TimelineTrack::Kind;

constexpr std::pair<std::string_view, Kind> kLists[] = {{"keys", Kind::Transform},
                                                        {"clips", Kind::Animation},
                                                        {"shots", Kind::Camera},
                                                        {"signals", Kind::Signal},
                                                        {"sounds", Kind::Audio}};

TimelineTrack::Cue ReadCue(const ContentNode& node, Kind kind) {
    TimelineTrack::Cue cue{.time = ReadOr(node, "time", 0.f)};
    if (kind == Kind::Animation) {
        node.AllowOnly({"time", "clip", "fade", "speed", "loop"});
        cue.name = &node["clip"];
        cue.fadeSeconds = ReadOr(node, "fade", kUsualFadeSeconds);
        cue.speed = ReadOr(node, "speed", 1.f);
        cue.loops = ReadOr(node, "loop", false);
    } else if (kind == Kind::Camera) {
        node.AllowOnly({"time", "camera", "fade"});
        cue.name = &node["camera"];
        cue.fadeSeconds = ReadOr(node, "fade", 0.f);
    } else if (kind == Kind::Signal) {
        node.AllowOnly({"time", "signal"});
        cue.name = &node["signal"];
    } else {
        node.AllowOnly({"time", "sound", "volume"});
        cue.name = &node["sound"];
        cue.sound = ReadValue<Ref<AudioClip>>(*cue.name);
        cue.volume = ReadOr(node, "volume", 1.f);
    }
    if (!cue.name->IsText()) cue.name->Fail("'{}' needs a name", cue.name->GetKey());
    return cue;
}

TimelineTrack ReadTrack(const ContentNode& node, bool loops) {
    for (const auto& [listName, kind] : kLists) {
        const ContentNode* list = node.Find(listName);
        if (!list) continue;
        // The first list found decides the kind, and any second list is refused here. For tracks
        // other than camera tracks `listName` is merely repeated, so `fadeOut` is refused as well.
        node.AllowOnly({listName, kind == Kind::Camera ? "fadeOut" : listName});
        TimelineTrack track{.name = node.GetKey(), .kind = kind, .source = &node};
        if (node.Find("fadeOut")) track.fadeOutSeconds = ReadOr(node, "fadeOut", 0.f);
        if (kind == Kind::Transform) {
            track.curve = PoseCurve::Read(*list, PoseCurve::Space::Solid, loops);
        } else {
            for (const ContentNode& cue : list->AsList()) track.cues.push_back(ReadCue(cue, kind));
            // Cues at the same time keep their written order. `ReadTracks` relies on the last cue
            // being the latest.
            std::ranges::stable_sort(track.cues, {}, &TimelineTrack::Cue::time);
        }
        return track;
    }
    node.Fail("a track has one of keys, clips, shots, signals and sounds");
}

}  // namespace

void Timeline::Describe(Schema<Timeline>& schema) {
    schema.Field("seconds", &Timeline::seconds);
    schema.Field("loop", &Timeline::loop);
    schema.Required("tracks", &Timeline::writtenTracks);
    schema.AfterLoad(&Timeline::ReadTracks);
}

void Timeline::ReadTracks() {
    float last = 0;
    for (const ContentNode& node : writtenTracks.AsMap()) {
        const TimelineTrack& track = tracks.emplace_back(ReadTrack(node, loop));
        // A cue counts by its start alone: a clip that starts at 4 s ends its track at 4 s,
        // however long it runs.
        const float end = track.cues.empty() ? track.curve.seconds : track.cues.back().time;
        if (seconds > 0 && end > seconds) node.Fail("this track goes on past the timeline's {} seconds", seconds);
        last = std::max(last, end);
    }
    // Tracks that end at 2 and 3.5 give 3.5 seconds.
    if (seconds == 0) seconds = last;
    // A lone cue at 0 gives no length. A looping player subtracts the length until the time fits,
    // which would never end with 0.
    if (seconds <= 0) throw Error("this timeline needs 'seconds', as its tracks give it no length");
}

CONTENT_TYPE(Timeline);

}  // namespace fennick
