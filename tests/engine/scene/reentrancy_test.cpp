/*
 * Checks that the engine stays consistent when a callback changes the very thing that is calling
 * it. A component with replaceable hooks lets a test move, disable or end things in the middle of
 * creation, destruction, an event or a tween. Most tests then compare a record of the calls made,
 * because the usual failure is a call that comes twice, too early or not at all.
 */
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/tween/tweens.h"
#include "support/game_test.h"

namespace fennick {
namespace {

/// Does whatever a test asks of it inside its hooks.
class Meddler : public Component {
public:
    static void Describe(Schema<Meddler>& schema) {
        schema.Field("scores", &Meddler::scores);
        schema.Operation("Nap", &Meddler::Nap);
    }

    // These start as functions that do nothing rather than empty ones, because the hooks call them
    // without a check.
    std::function<void()> whenCreated = [] {};
    std::function<void()> whenDestroyed = [] {};
    std::map<Ref<SceneObject>, int> scores;
    bool rested = false;

private:
    void OnCreate() override { whenCreated(); }
    void OnDestroy() override { whenDestroyed(); }

    Sequence Nap() {
        co_await NextFrame();
        rested = true;
    }
};
CONTENT_TYPE(Meddler);

using Reentrancy = GameTest;

TEST_F(Reentrancy, ADestroyHookSavesWhatItMovesOutAndDoomsWhatItMovesIn) {
    const auto basket = SceneObject::Create("Basket");
    const auto saved = SceneObject::Create("Saved", basket)->Add<Meddler>();
    const auto doomed = SceneObject::Create("Doomed")->Add<Meddler>();
    std::string ended;
    saved->whenDestroyed = [&] { ended += "saved"; };
    doomed->whenDestroyed = [&] { ended += "doomed"; };
    // Runs while the basket is already being destroyed. The children must be taken as they stand
    // after this hook: the one moved out lives on and the one moved in dies.
    basket->Add<Meddler>()->whenDestroyed = [&] {
        saved->Object().SetParent(nullptr);
        doomed->Object().SetParent(basket);
    };
    basket->DestroyNow();
    EXPECT_EQ(ended, "doomed");
    EXPECT_TRUE(saved->IsRunning());
    // The hook refers to the local string, which is gone by the time the surviving object is
    // destroyed.
    saved->whenDestroyed = [] {};
}

TEST_F(Reentrancy, SwitchingAComponentDoesNotBringItsCreationForward) {
    const auto object = SceneObject::Create("Pair");
    // Adding to an inactive object puts off creation, which leaves time to set both hooks.
    object->SetActive(false);
    const auto first = object->Add<Meddler>();
    const auto second = object->Add<Meddler>();
    std::string order;
    first->whenCreated = [&] {
        // The second component is not created yet. If switching it off created it on the spot, the
        // order would read "21".
        second->SetEnabled(false);
        order += "1";
    };
    second->whenCreated = [&] { order += "2"; };
    object->SetActive(true);
    EXPECT_EQ(order, "12");
    // It was created in its turn but remains switched off.
    EXPECT_FALSE(second->IsRunning());
}

TEST_F(Reentrancy, EveryListenerHearsTheValueThatWasRaised) {
    const Tracked owner;
    Event<int> onScore;
    int score = 5, heard = 0;
    // Changes the variable that was passed to Raise. If listeners got a reference to it, the
    // second would hear 0 instead of 5.
    onScore.Add(owner, [&] { score = 0; });
    onScore.Add(owner, [&](int value) { heard = value; });
    onScore.Raise(score);
    EXPECT_EQ(heard, 5);
}

TEST_F(Reentrancy, AnOperationMayBeASequence) {
    const auto meddler = SceneObject::Create("Sleeper")->Add<Meddler>();
    ASSERT_TRUE(CallOperation(meddler->Object(), "Meddler.Nap"));
    // The operation only starts the sequence, which waits for a frame before it sets the flag.
    RunFrames(2);
    EXPECT_TRUE(meddler->rested);
}

TEST_F(Reentrancy, AMapKeyedByObjectsFollowsACopyAndOutlastsItsKeys) {
    LoadYaml("[{name: Board, Meddler: {scores: {A: 1, B: 2, C: 3}}, children: [{name: A}, {name: B}, {name: C}]}]");
    const auto copy = Spawn(At<Meddler>("Board"));
    // Leaves a dead key in the map between live ones. The keys' order must not depend on their
    // objects being alive, or the lookups below could miss and throw.
    copy->Object().FindChild("B")->DestroyNow();
    // The copy's keys are its own children, not those of the original board.
    EXPECT_EQ(copy->scores.at(copy->Object().FindChild("A")), 1);
    EXPECT_EQ(copy->scores.at(copy->Object().FindChild("C")), 3);
}

TEST_F(Reentrancy, ATweenEndedByItsOwnUpdateCompletesOnce) {
    for (const bool kill : {false, true}) {
        const Tracked owner;
        int completions = 0;
        const Tween tween = Tweens::Number(owner, 0, 1, 1, [](float) {}).Reusable();
        // Ends the tween from inside its own update, by either route. The frames that follow would
        // show a second completion.
        tween.OnUpdate(owner, [&] { kill ? tween.Kill(true) : tween.Complete(); });
        tween.OnComplete(owner, [&] { ++completions; });
        RunFrames(3);
        EXPECT_EQ(completions, 1) << kill;
    }
}

TEST_F(Reentrancy, AYoyoChainReachesTheCallAtItsTurningPoint) {
    const Tracked owner;
    int calls = 0;
    // The call stands at the end of the chain, where the first and third passes turn back, so four
    // passes make two calls. At 60 frames a second 0.107 is about 6.4 frames, so the turn falls
    // between two frames and must not be skipped or counted twice.
    Tweens::Chain(owner).ThenWait(0.107f).ThenCall([&] { ++calls; }).SetLoops(4, LoopMode::Yoyo);
    RunSeconds(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace fennick
