/*
 * Builds a small stage from YAML, binds a timeline's tracks to objects on it, and runs frames to
 * see what the tracks do to them. The fixture's Load takes the timeline and its bindings as text,
 * and its ping counter shows how often a signal was raised. The tests cover one pass with the
 * hand-back afterwards, a loop shorter than a frame, the path of a flight, and the messages for
 * wrong content.
 */
#include "engine/animation/animator.h"
#include "engine/animation/signal_receiver.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/content_files.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TimelineTest : public GameTest {
public:
    void Load(const std::string& timeline, const std::string& bindings) {
        ContentFiles::AddYaml("data/show.yaml", "Timeline:\n" + timeline);
        LoadYaml(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Usual, at: [0, 50, 0], VirtualCamera: {}}
- {name: Flyer, active: false, VirtualCamera: {}}
- {model: characters/cat, Animator: {controller: {AnimatorController: {states: {Idle: {loop: true}}}}}}
- name: Show
  SignalReceiver: {signals: {Ping: []}}
  AudioSource: {}
  TimelinePlayer: {timeline: show, bindings: {)" +
                 bindings + "}}");
        player = At<TimelinePlayer>("Show");
        OnPing().Add(player, [this] { ++pings; });
    }
    Event<>& OnPing() { return At<SignalReceiver>("Show")->signals["Ping"]; }

    Ref<TimelinePlayer> player;
    int pings = 0;
};

TEST_F(TimelineTest, PlaysEveryKindOfTrackAndHandsBackAtTheEnd) {
    Load(R"(
  tracks:
    Flight: {keys: [{time: 0, at: [0, 1, -9], look: [0, 1, 0]}, {time: 2, at: [4, 1, 0]}]}
    Pet: {clips: [{time: 0.5, clip: Die}]}
    CameraTrack: {shots: [{time: 0, camera: Eye}], fadeOut: 0}
    Signals: {signals: [{time: 2, signal: Ping}, {time: 0, signal: Ping}]}
    Voice: {sounds: [{time: 1, sound: voices/crow}]}
    Unbound: {keys: [{time: 0, at: 5}]})",
         "Flight: Flyer, Eye: Flyer, Signals: ., Voice: .");
    // These two are bound in code, by kind and by name, while the others come from the YAML.
    // "Unbound" stays without a target and must not keep the rest from playing.
    for (const TimelineTrack& track : player->GetTimeline()->tracks) {
        if (track.kind == TimelineTrack::Kind::Camera) player->Bind(track.name, *At<CameraBrain>("Main"));
        if (track.name == "Pet") player->Bind(track.name, *At<Animator>("cat"));
    }
    const Ref<SceneObject> camera = ObjectAt("Main");
    const Ref<SceneObject> hips = ObjectAt("cat/**/Hips");
    RunFrames();
    const Quat standing = hips->GetRotation();
    player->Play();
    RunFrames();
    EXPECT_LT(distance(camera->GetPosition(), Vec3(0, 1, -9)), 0.01f);
    EXPECT_EQ(pings, 1);
    EXPECT_FALSE(At<AudioSource>("Show")->IsPlaying());
    RunSeconds(1);
    EXPECT_TRUE(At<AudioSource>("Show")->IsPlaying());

    // One second has passed, so the two-second timeline must end within 1.05 more.
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 1.05f));
    EXPECT_EQ(pings, 2);
    EXPECT_EQ(camera->GetPosition(), Vec3(4, 1, 0));
    // The last key gives no look, so the point of the first still counts: from (4, 1, 0) towards
    // (0, 1, 0) is -kRight.
    EXPECT_LT(Angle(camera->GetForward(), -kRight), 0.1f);
    EXPECT_GT(Angle(hips->GetRotation(), standing), 45);

    player->Play();
    RunFrames();
    EXPECT_EQ(camera->GetPosition().y, 1) << "no other view shows between two timelines";
    // Stopping gives the camera back to Usual, at height 50, and the cat back to its Idle state.
    player->Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(camera->GetPosition().y, 50);
    EXPECT_EQ(At<Animator>("cat")->GetState().GetName(), "Idle");
    EXPECT_LT(Angle(hips->GetRotation(), standing), 15);
}

TEST_F(TimelineTest, ALoopSignalsOncePerPassUntilASignalStopsIt) {
    Load("  {loop: true, seconds: 0.04, tracks: {S: {signals: [{time: 0, signal: Ping}, {time: 0.03, signal: Ping}]}}}",
         "S: .");
    // A frame now covers 0.1 seconds, or 2.5 passes. Five frames make 0.5 seconds: 12 whole passes
    // with two signals each, and the one at the start of the 13th, at 0.48, give 25. Its second
    // would come at 0.51.
    Time::SetScale(6);
    player->Play();
    RunFrames(5);
    EXPECT_EQ(pings, 25);
    // The next signal is counted and then stops the player, so the remaining passes of that same
    // frame must stay silent.
    OnPing().Add(player, [this] { player->Stop(); });
    RunFrames(5);
    EXPECT_EQ(pings, 26);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TimelineTest, AFlightFlowsThroughItsKeysWithoutStoppingOrOvershooting) {
    Load(R"(
  tracks:
    Flight:
      keys:
        - {time: 0, at: [0, 9, 0]}
        - {time: 1, at: [4, 1, 0]}
        - {time: 3, at: [6, 1, 0]}
        - {time: 4, at: [9, 2, 0]}
        - {time: 5, at: 70, cut: true})",
         "Flight: Flyer");
    player->Play();
    Vec3 position(0, 9, 0), velocity;
    // Ends at frame 298, just short of the cut at 5 seconds, which is frame 300.
    for (int frame = 1; frame < 299; ++frame) {
        RunFrames();
        const Vec3 now = ObjectAt("Flyer")->GetPosition();
        const Vec3 newVelocity = (now - std::exchange(position, now)) * 60.f;
        // The velocity may change by less than 1 unit a second per frame, counted from zero, so a
        // start at speed, a halt at a key or a slide towards the cut would all fail.
        ASSERT_LT(distance(std::exchange(velocity, newVelocity), newVelocity), 1) << frame;
        // Two neighbouring keys both have height 1. A curve that carried the descent from 9 on
        // through the first of them would dip below.
        ASSERT_GE(position.y, 1);
        if (frame == 60 || frame == 180) {
            EXPECT_NEAR(position.x, frame == 60 ? 4 : 6, 0.01);
            EXPECT_GT(velocity.x, 1);
        }
    }
    RunFrames(3);
    EXPECT_EQ(ObjectAt("Flyer")->GetPosition(), Vec3(70));
}

TEST_F(TimelineTest, MistakesAreReportedWithFileAndLine) {
    // The fields are the track's body, the bindings and a part of the expected message.
    const std::array<const char*, 3> cases[] = {
        {"{clips: [{time: 1, clip: Fly}]}", "T: cat", "show.yaml:2: the model characters/cat has no clip 'Fly'"},
        {"{clips: [{time: 1, clip: Run}]}", "T: Main", "show.yaml:2: Show binds no Animator to 'T'"},
        {"{signals: [{time: 1, signal: Pong}]}", "T: .", "show.yaml:2: Show has no signal 'Pong'"},
        {"{shots: [{time: 1, camera: Eye}]}", "T: Main", "show.yaml:2: Show binds no VirtualCamera to 'Eye'"},
        {"{keys: [{time: 2, at: 0}, {time: 1, at: 1}]}", "", "show.yaml:2: each key must come later"},
        {"{keys: [{time: 1, at: 0}]}", "Typo: .", ":9: the timeline has no track or camera 'Typo'"},
    };
    for (const auto& mistake : cases) {
        Restart();
        EXPECT_THAT([&] { Load(fmt::format("  tracks: {{T: {}}}", mistake[0]), mistake[1]); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake[2])));
    }
}

}  // namespace
}  // namespace fennick
