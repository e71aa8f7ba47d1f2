/*
 * Drives an `Animator` through small controllers written as YAML and reads the outcome from the
 * scene. `Load` must come first: it stores the controller, builds Top with Toy and Box below it,
 * and fills the two references the tests use. Tests then set parameters or play states, run frames
 * of 1/60 s, and look at the state's name, the box's position or scale, the beats counted on Top,
 * or the log.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/content/content_files.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Sits on Top, above the animator's own object, so an event that names its operations has to find
// it on a parent. Vanish destroys Top and with it the animator that is firing the event.
struct BeatCounter : Component {
    static void Describe(Schema<BeatCounter>& schema) {
        schema.Operation(
            "Beat", +[](BeatCounter& counter) { ++counter.beats; });
        schema.Operation(
            "Vanish", +[](BeatCounter& counter) { counter.Object().DestroyNow(); });
    }
    int beats = 0;
};
CONTENT_TYPE(BeatCounter);

// Counts visits in the instance, so the logged number tells whether two animators share one
// behaviour.
struct VisitLogger : StateBehaviour {
    static void Describe(Schema<VisitLogger>& schema) { schema.Field("label", &VisitLogger::label); }
    void OnStateEnter(Animator& animator) override {
        Log::Info("{} visit {} of {} s", label, ++visits, animator.GetStateSeconds());
    }
    void OnStateExit(Animator&) override { Log::Info("{} left", label); }
    std::string label;
    int visits = 0;
};
CONTENT_TYPE(VisitLogger);

/// A box whose x tells which clip is playing.
class AnimatorTest : public GameTest {
public:
    // `controller` continues the YAML mapping, so its lines need an indent of two spaces. A state
    // without a `clip` plays the clip of its own name, and the first state listed is where the
    // animator starts. A clip lasts until its last key: Left takes 1 s and Slide 2 s, during which
    // x equals the seconds played.
    void Load(const std::string& controller) {
        ContentFiles::AddYaml("data/box.yaml", "AnimatorController:\n" + controller + R"(
  clips:
    Idle: {Box: [{time: 1, at: 0}]}
    Left: {Box: [{time: 1, at: [-10, 0, 0]}]}
    Right: {Box: [{time: 1, at: [10, 0, 0]}]}
    Slide: {Box: [{time: 0, at: 0}, {time: 2, at: [2, 0, 0], ease: Linear}]}
    Grow: {Box: [{time: 1, scale: 3}]})");
        LoadYaml(
            "[{name: Top, BeatCounter: {}, children: [{name: Toy, Animator: {controller: box}, "
            "children: [{name: Box}]}]}]");
        animator = At<Animator>("Top/Toy");
        box = ObjectAt("Top/Toy/Box");
    }
    float X() const { return box->GetLocalPosition().x; }
    int Beats() const { return At<BeatCounter>("Top")->beats; }
    std::string StateAfter(int frames) {
        RunFrames(frames);
        return animator->GetState().GetName();
    }

    Ref<Animator> animator;
    Ref<SceneObject> box;
};

TEST_F(AnimatorTest, FollowsConditionsExitTimesAndAnyStateTransitions) {
    Load(R"(
  bools: [Sit]
  ints: [Skill]
  triggers: [Hit]
  states:
    Idle: {next: {to: Left, when: Skill >= 2 and not Sit}}
    Left: {next: {to: Idle, when: Sit, after: 0.5}}
    Right: {then: Idle}
  any: [{to: Right, when: Hit}])");
    // A name that the controller does not declare must raise nothing.
    animator->SetTrigger("NoSuchThing");
    animator->SetInt("Skill", 2);
    animator->SetBool("Sit", true);
    EXPECT_EQ(StateAfter(2), "Idle");
    animator->SetBool("Sit", false);
    EXPECT_EQ(StateAfter(1), "Left");
    // The condition holds at once, but the transition also waits for half of the one-second clip,
    // about 30 frames. Another 28 frames fall just short of it and four more pass it.
    animator->SetBool("Sit", true);
    EXPECT_EQ(StateAfter(28), "Left");
    EXPECT_EQ(StateAfter(4), "Idle");

    const AnimatorKey hit = "Hit";
    animator->SetTrigger(hit);
    EXPECT_EQ(StateAfter(30), "Right");
    EXPECT_NEAR(animator->GetProgress(), 0.5, 0.001);
    // Right is already 30 frames in. Without a restart it would end after 30 more, so being there
    // 58 frames later proves that the trigger began it anew.
    animator->SetTrigger(hit);
    EXPECT_EQ(StateAfter(58), "Right") << "the trigger restarts the state";
    EXPECT_EQ(StateAfter(4), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsOnlyWhileItMeansSomething) {
    Load(R"(
  triggers: [Go, Back]
  states:
    Idle: {next: {to: Left, when: Go}}
    Left: {next: {to: Idle, when: Back, after: 0.5}})");
    // Nothing leads out of Idle on Back, so this trigger must be forgotten. If it lingered, Left
    // would go back to Idle halfway through the 60 frames below.
    animator->SetTrigger("Back");
    RunFrames();
    animator->SetTrigger("Go");
    EXPECT_EQ(StateAfter(60), "Left");

    animator->Play("Idle");
    animator->SetTrigger("Go");
    // Set together with Go, Back is still there when Left is entered and then waits for the exit
    // time at 30 frames: Left after 20, Idle after 40.
    animator->SetTrigger("Back");
    EXPECT_EQ(StateAfter(20), "Left");
    EXPECT_EQ(StateAfter(20), "Idle");

    // A trigger set while hidden is lost once a frame passes, but survives hiding and showing
    // within the same frame.
    for (const int framesHidden : {1, 0}) {
        animator->SetActive(false);
        animator->SetTrigger("Go");
        RunFrames(framesHidden);
        animator->SetActive(true);
        EXPECT_EQ(StateAfter(1), framesHidden ? "Idle" : "Left");
    }
}

TEST_F(AnimatorTest, InterruptedFadesNeverJumpAndWhatIsLeftGoesBackToRest) {
    Load("  states: {Grow: {}, Left: {}, Right: {}}");
    RunFrames();
    EXPECT_EQ(box->GetLocalScale().x, 3);
    for (const char* state : {"Left", "Right", "Left", "Grow", "Right"}) {
        animator->CrossFade(state, 0.5f);
        for (int frame = 0; frame < 13; ++frame) {
            const float before = X();
            RunFrames();
            // Left and Right lie 20 apart, which is about 0.67 a frame if spread evenly over a
            // fade of 30 frames. The limit leaves some room above that, while a restart from a
            // clip's full pose would break it.
            ASSERT_LT(std::abs(X() - before), 1.1f) << state;
        }
    }
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 10);
    // Right does not touch the scale, so what Grow left behind must return to 1, the box's scale
    // at rest.
    EXPECT_EQ(box->GetLocalScale().x, 1);
    box->SetLocalScale(Vec3(5));
    RunFrames();
    EXPECT_EQ(box->GetLocalScale().x, 5) << "no playing clip moves it";
}

TEST_F(AnimatorTest, ParametersGiveTheSpeedTheOffsetAndTheClip) {
    Load(R"(
  floats: {Rate: 2, Start: 0.25, Side: 0}
  states:
    Slide: {speed: Rate, offset: Start, loop: true}
    Crowd: {clip: Slide, offset: random}
    Lean: {clip: [Left, Right], pick: Side})");
    RunSeconds(0.5f);
    // The offset of 0.25 starts the clip at 0.5 s, and 0.5 s at double speed adds 1 s.
    EXPECT_NEAR(X(), 1.5, 0.001);
    animator->SetFloat("Rate", 1);
    animator->speed = 0.5f;
    RunSeconds(1.5f);
    // Both speeds multiply: 1.5 s at 1 x 0.5 adds 0.75 s, and 2.25 s wraps around the two-second
    // clip to 0.25.
    EXPECT_NEAR(X(), 0.25, 0.001);

    Time::SetScale(0);
    RunSeconds(0.5f);
    animator->unscaledTime = true;
    RunSeconds(0.5f);
    // The first half second adds nothing because time stands still; the second, unscaled and at
    // half speed, adds 0.25.
    EXPECT_NEAR(X(), 0.5, 0.001);

    animator->Play("Crowd");
    const float firstOffset = animator->GetProgress();
    animator->Play("Crowd");
    EXPECT_NE(animator->GetProgress(), firstOffset);

    animator->Play("Lean");
    RunFrames();
    EXPECT_EQ(X(), -10);
    // The choice follows the parameter while the state runs, and a number past the end of the list
    // still gives the last clip.
    animator->SetFloat("Side", 5);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    Load(R"(
  states:
    Idle: {}
    Once: {clip: Left, events: {0: BeatCounter.Beat, 0.5: BeatCounter.Beat, 1: BeatCounter.Beat}}
    Loop: {clip: Left, loop: true, events: {0.5: BeatCounter.Beat}}
    Fatal: {clip: Left, events: {0: [BeatCounter.Vanish, BeatCounter.Beat]}})");
    const auto beatsIn = [&](float seconds) {
        const int before = Beats();
        RunSeconds(seconds);
        return Beats() - before;
    };
    // The fade outlasts the clip, so all three events pass while the state is still fading in, and
    // each counts once.
    animator->CrossFade("Once", 2);
    EXPECT_EQ(beatsIn(3), 3);

    // Starts at 0.4 of the clip, so the event at 0.5 comes 0.1 s into the fade of 0.3 s. The next
    // pass would reach it after the fade.
    animator->Play("Loop", 0.4f);
    animator->CrossFade("Idle", 0.3f);
    EXPECT_EQ(beatsIn(3), 1) << "while it fades out, but not after";

    animator->Play("Loop");
    // One frame now covers 7 s, seven passes of the one-second clip, and none of their events may
    // be skipped.
    animator->speed = 60 * 7;
    EXPECT_EQ(beatsIn(1.f / 60), 7);
    animator->Play("Once");
    EXPECT_EQ(beatsIn(1), 3);

    // The first operation destroys the counter and the animator, so the second must cope with both
    // being gone.
    animator->Play("Fatal");
    RunFrames(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, DisablingPausesItAndHidingStartsItAfresh) {
    Load("  bools: [Sit]\n  states: {Idle: {}, Slide: {}}");
    animator->Play("Slide");
    animator->SetBool("Sit", true);
    RunSeconds(0.5f);
    animator->SetEnabled(false);
    // A paused animator must not write its pose, so the box stays where it is put. Enabled again,
    // the clip goes on from 0.5 s and reaches x = 1.
    box->SetLocalPosition({7, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(X(), 7);
    animator->SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 1, 0.001);

    animator->SetEnabled(false);
    animator->SetActive(false);
    // Set while hidden, this value outlives the fresh start, though the controller does not
    // declare it; Sit, set before, falls back to false.
    animator->SetInt("Later", 4);
    animator->SetActive(true);
    animator->SetEnabled(true);
    EXPECT_EQ(StateAfter(1), "Idle");
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(animator->GetBool("Sit"));
    EXPECT_EQ(animator->GetInt("Later"), 4);
}

TEST_F(AnimatorTest, EachCopyHasItsOwnBonesAndBehaviours) {
    Load("  states: {Idle: {}, Slide: {speed: 4, then: Idle, behaviours: [{VisitLogger: {label: slide}}]}}");
    const Ref<Animator> copy = Spawn(ObjectAt("Top/Toy"))->Find<Animator>();
    copy->Play("Slide");
    // At speed 4 the two-second clip takes 0.5 s, so the copy is halfway, at x = 1, while the
    // original still idles.
    RunSeconds(0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(copy->Object().GetChild(0).GetLocalPosition().x, 1, 0.001);
    animator->Play("Slide");
    // Both log their first visit; a shared behaviour would have logged visit 2 for the second.
    EXPECT_EQ(CountLogged("slide visit 1 of 0.5 s"), 2);
    // The copy has now played for 0.55 s and left the state, but the original for only 0.3 s.
    // Hiding the original then has to leave the state too.
    RunSeconds(0.3f);
    EXPECT_EQ(CountLogged("slide left"), 1);
    animator->SetActive(false);
    EXPECT_EQ(CountLogged("slide left"), 2);
}

TEST_F(AnimatorTest, AVariantSwappedInKeepsTheParameters) {
    Load("  bools: [Run]\n  states: {Idle: {next: {to: Left, when: Run}}, Left: {}}");
    // The variant takes its states from box and replaces only the clip Left, so x = -3 shows that
    // Left plays under the new controller.
    ContentFiles::AddYaml("data/variant.yaml",
                          "AnimatorController: {base: box, clips: {Left: {Box: [{time: 0, at: [-3, 0, 0]}]}}}");
    animator->SetBool("Run", true);
    RunSeconds(0.5f);
    animator->SetController(Assets::Load<AnimatorController>("variant"));
    RunSeconds(0.5f);
    EXPECT_EQ(X(), -3);
    EXPECT_THAT([&] { animator->Play("Fly"); }, ThrowsMessage<Error>(HasSubstr("no state 'Fly'")));
}

TEST_F(AnimatorTest, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{then: Nap}", "there is no state 'Nap'"},
        {"{next: {to: Idle, when: Jump}}", "there is no parameter 'Jump'"},
        {"{next: {to: Idle, when: Run > 1}}", "cannot read 'Run > 1'"},
        {"{next: {to: Idle, when: Run and}}", "cannot read 'Run and'"},
        {"{speed: Rate}", "there is no parameter 'Rate'"},
        {"{clip: Fly}", "the model characters/cat has no clip 'Fly'"},
        {"{clip: [Walk, Run]}", "'pick' is missing"},
        {"{events: {0.5: BeatCounter.Boom}}", "there is no operation 'BeatCounter.Boom'"},
        {"{events: {2: BeatCounter.Beat}}", "an event's time is a share"},
        {"{}}, clips: {Idle: {Lid: [{time: 0, at: 0}]}", "cat has no child 'Lid'"},
    };
    for (const auto& [state, message] : cases) {
        Restart();
        // The state's text lands on the third line of the file, the line each message must name.
        // The last case closes the braces early to add a `clips` section of its own.
        ContentFiles::AddYaml("data/bad.yaml",
                              fmt::format("AnimatorController: {{\n  bools: [Run],\n  states: {{Idle: {}}}}}", state));
        EXPECT_THAT([&] { LoadYaml("[{model: characters/cat, Animator: {controller: bad}}]"); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string("data/bad.yaml:3: ") + message)));
    }
}

}  // namespace
}  // namespace fennick
