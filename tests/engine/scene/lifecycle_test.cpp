/*
 * Checks when hooks, sequences, delayed calls and scene loads take effect, and what ends them. A
 * witness component writes each hook it receives to one shared list, and the tests advance the
 * game by whole frames and compare the list in order. Taking the list empties it, so an
 * expectation covers only what happened since the last one. The later tests read counters,
 * positions or references instead.
 */
#include "engine/content/content_files.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives the single test, so the fixture clears it before each one.
std::vector<std::string> calls;

/// Notes each of its hooks, and runs what a test gives it.
class Witness : public Component {
public:
    // Off unless content asks for it, since a note on every frame would swamp the lists the tests
    // compare.
    static void Describe(Schema<Witness>& schema) { schema.Field("noteFrames", &Witness::noteFrames); }

    void Note(const std::string& what) const { calls.push_back(Object().name + " " + what); }

    // Waits after every number, the last included: from 2 it notes 2, waits a second, notes 1 and
    // waits another before it ends. From 0 or less it ends at once.
    Sequence CountDown(int from) {
        for (; from > 0; --from) {
            Note(std::to_string(from));
            co_await Seconds(1);
        }
    }
    // Waits for the nested countdown to finish, then for the flag. Hiding its own object does not
    // cut off the running step: the code goes on to the next co_await and is not resumed from
    // there.
    Sequence Launch() {
        co_await CountDown(2);
        co_await Until([&] { return cleared; });
        Note("lift-off");
        Object().SetActive(false);
        Note("step ends");
        co_await NextFrame();
        Note("never");
    }

    // Both are empty until a test sets them, so the hooks check before calling.
    std::function<void()> onFrame, onStep;
    bool cleared = false;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause() override { Note("pause"); }
    void OnPhysicsStep() override {
        if (onStep) onStep();
    }
    void OnFrame() override {
        if (noteFrames) Note("frame");
        if (onFrame) onFrame();
    }

    bool noteFrames = false;
};
CONTENT_TYPE(Witness);

class Hooks : public GameTest {
protected:
    Hooks() { calls.clear(); }
    // Returns the notes and leaves the list empty in one step.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Runs one frame and drops the notes, so that creation, enabling and the first frame are
    // already past when the test begins.
    Ref<Witness> AddWitness(const std::string& name) {
        const Ref<Witness> witness = SceneObject::Create(name)->Add<Witness>();
        RunFrames();
        calls.clear();
        return witness;
    }
};

TEST_F(Hooks, RunInTheirDocumentedOrderAndWaitForHiddenObjects) {
    LoadYaml(R"(
- {name: A, Witness: {noteFrames: true}, children: [{name: Hidden, active: false, Witness: }]}
- {name: B, Witness: {enabled: false}})");
    // A disabled component is still created but not enabled; one on an inactive object is not even
    // created.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "B create"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A first", "A frame"));

    ObjectAt("A/Hidden")->SetActive(true);
    At<Witness>("B")->SetEnabled(true);
    // Creation and enabling come before any first-frame hook, and those come before the frame
    // hooks. B's first frame precedes Hidden's although Hidden was enabled earlier; B was created
    // back at load time.
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Hidden create", "Hidden enable", "B enable", "B first", "Hidden first", "A frame"));

    const Ref<Witness> child = At<Witness>("A/Hidden");
    // Destroy only marks the object: the reference still holds, and A gets one more frame before
    // it goes. The whole tree is disabled before any of it is destroyed, parent first.
    ObjectAt("A")->Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A frame", "A disable", "Hidden disable", "A destroy", "Hidden destroy"));
    EXPECT_FALSE(child);

    platform->Inject(MinimiseEvent{});
    RunFrames();
    // Only B is left to hear of the pause.
    EXPECT_THAT(TakeCalls(), ElementsAre("B pause"));
}

TEST_F(Hooks, AnErrorEndsOnlyItsCallbackAndNamesTheObject) {
    // Calling through an empty reference raises an error inside the frame hook. It must be
    // reported once under this object's name and must not keep the next object from its frame.
    AddWitness("Clumsy")->onFrame = [] { Ref<Witness>()->Note("unreachable"); };
    const Ref<Witness> next = SceneObject::Create("Next")->Add<Witness>();
    next->onFrame = [&] { next->Note("ran"); };
    EXPECT_THAT(CollectFaults([&] { RunFrames(); }), ElementsAre(HasSubstr("Clumsy (Witness): used an empty")));
    // Next skips the helper that drops the early notes, so its creation is in the list too and
    // only the one entry is looked for.
    EXPECT_THAT(calls, testing::Contains("Next ran"));
}

TEST_F(Hooks, ASequenceWaitsNestsAndStopsWhenItsObjectIsHidden) {
    const Ref<Witness> rocket = AddWitness("R");
    const JobHandle launch = rocket->Run(rocket->Launch());
    // A second is 60 frames, so after 59 the first wait still holds and the 60th ends it.
    RunFrames(59);
    EXPECT_THAT(TakeCalls(), ElementsAre("R 2"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("R 1"));
    // Far longer than the countdown needs: the sequence is now held by the flag alone.
    RunSeconds(5);
    rocket->cleared = true;
    RunFrames();
    // Showing the object again enables it but does not revive the sequence, so "never" is not
    // noted. Nor does the first-frame hook come a second time.
    rocket->SetActive(true);
    RunFrames(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("R lift-off", "R disable", "R step ends", "R enable"));
    EXPECT_FALSE(launch.IsRunning());
}

TEST_F(Hooks, DelayedCallsFollowTheirClockAndEndWithTheirOwner) {
    const Ref<Witness> owner = AddWitness("W");
    int game = 0, real = 0, repeats = 0;
    CallAfter(owner, 1, [&] { ++game; });
    // Stopped before its time; had it run, the game count would be 11.
    CallAfter(owner, 1, [&] { game += 10; }).Stop();
    CallAfter(
        owner, 1, [&] { ++real; }, TimeBase::Real);
    CallEvery(owner, 0.5f, 0.5f, [&] { ++repeats; });
    // Hiding the owner ends its sequences but not its delayed calls, which are expected to go on.
    owner->SetActive(false);
    // With game time standing still only the call on the real clock comes due, which gives 0, 1
    // and 0.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(std::tuple(game, real, repeats), std::tuple(0, 1, 0));
    Time::SetScale(1);
    RunSeconds(2);
    owner->Object().DestroyNow();
    RunSeconds(2);
    // In two seconds of game time the repeat fires at 0.5, 1, 1.5 and 2. The two seconds after the
    // owner's end add nothing.
    EXPECT_EQ(std::tuple(game, real, repeats), std::tuple(1, 1, 4));
}

TEST_F(Hooks, WhatMovesInPhysicsStepsIsDrawnAtAnEvenPace) {
    const Ref<Witness> runner = AddWitness("Runner");
    const Ref<SceneObject> eye = SceneObject::Create("Eye", runner->Object());
    // Sixty units a second at 60 frames a second is one unit a frame. The child is measured, so
    // the smoothing of the parent's motion has to reach what hangs below it.
    runner->onStep = [&] { runner->Object().MoveBy(kRight * 60.f * Time::GetDelta()); };
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = eye->GetDrawMatrix()[3].x;
        RunFrames();
        EXPECT_NEAR(eye->GetDrawMatrix()[3].x - before, 1, 1e-3);
    }
}

TEST_F(Hooks, ReparentingKeepsTheWorldOrTheLocalPose) {
    LoadYaml("[{name: Shelf, at: [1, 2, 3], turn: 90, scale: 2}, {name: Cup, at: [5, 0, 0]}]");
    const Ref<SceneObject> cup = ObjectAt("Cup");
    cup->SetParent(ObjectAt("Shelf"));
    EXPECT_LT(distance(cup->GetPosition(), Vec3(5, 0, 0)) + distance(cup->GetWorldScale(), kOne), 1e-4f);
    // From the shelf the cup is (4, -2, -3) away. Undoing the turn of 90 gives (3, -2, 4), and
    // undoing the scale of 2 gives (1.5, -1, 2).
    EXPECT_LT(distance(cup->GetLocalPosition(), Vec3(1.5f, -1, 2)), 1e-4f);
    // Keeps the local numbers instead, so they become the world position.
    cup->SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(distance(cup->GetPosition(), Vec3(1.5f, -1, 2)), 1e-4f);
    // The spoon is the cup's own child, so this would close a loop of parents.
    EXPECT_THROW(cup->SetParent(SceneObject::Create("Spoon", cup)), Error);
}

TEST_F(Hooks, WhatIsMadeAtRunTimeIsNoPartOfTheScenery) {
    LoadYaml("- {name: Wall, static: true, children: [{name: Picture}]}");
    EXPECT_TRUE(ObjectAt("Wall/Picture")->IsStatic());
    // Static passes down to children loaded with the wall, but not to one added under it by code.
    EXPECT_FALSE(SceneObject::Create("Fly", ObjectAt("Wall"))->IsStatic());
}

TEST_F(Hooks, RunTimeObjectsDieWithTheGameSceneAndKeptOnesNever) {
    LoadYaml("{resident: true, objects: [{name: Menu}]}");
    ContentFiles::AddYaml("scenes/garden.yaml", "[{name: Tree}, {name: Gnome}]");
    // Loading only starts here and finishes during the next frame.
    const SceneRequest load = Scenes::Load("garden", LoadMode::Additive);
    // A single load would replace the other scenes, but this one fails, so it must leave the menu
    // and the garden standing.
    const SceneRequest missing = Scenes::Load("moon", LoadMode::Single);
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.IsDone() && !load.HasFailed() && missing.HasFailed());

    const Ref<SceneObject> leaf = Spawn(ObjectAt("Tree"));
    ObjectAt("Gnome")->KeepAcrossLoads();
    Scenes::Unload(load);
    RunFrames();
    // The copy was made by code, yet it goes with the garden and is not left in the resident
    // scene.
    EXPECT_FALSE(leaf || Scenes::FindObject("Tree"));
    EXPECT_TRUE(Scenes::FindObject("Menu") && Scenes::FindObject("Gnome"));
}

}  // namespace
}  // namespace fennick
