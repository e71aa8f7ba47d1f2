/*
 * Ticks character state machines by hand and compares what they ask of their behaviours with an
 * expected list. Each behaviour is a recorder that writes its start, tick and exit into one diary
 * shared by the fixture, and every tick hands that diary over and empties it. A graph has to be
 * filled and connected before it is moved into its machine.
 */
#include "engine/scene/time.h"
#include "game/characters/behaviours/nested_fsm_behaviour.h"
#include "game/characters/transitions/transition.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down what the machine asks of it.
class Diarist : public BaseNPCBehaviour {
public:
    // The recorder needs no character, hence the null. It keeps a reference to the diary, which
    // must therefore outlive the machine that owns the recorder.
    Diarist(std::string name, Diary& diary) : BaseNPCBehaviour(nullptr), name(std::move(name)), diary(diary) {}

    void OnStart() override { diary.push_back("start " + name); }
    void TickFrame() override { diary.push_back("tick " + name); }
    void OnExit() override { diary.push_back("exit " + name); }

private:
    std::string name;
    Diary& diary;
};

class BehaviourMachine : public GameTest {
protected:
    // The returned reference is to the heap object, not to the slot in the list, so it stays valid
    // when more behaviours are added and when the graph is moved into a machine.
    BaseNPCBehaviour& Add(BehaviourGraph& graph, std::string name) {
        return *graph.behaviours.emplace_back(std::make_unique<Diarist>(std::move(name), diary));
    }

    Diary Tick(CharacterFSM& machine) {
        machine.TickFrame();
        // Anything written since the previous tick is included, so an entry made while the machine
        // was being built would show up in the first result.
        return std::exchange(diary, {});
    }

    // The lambda refers to the caller's variable, so a later change is seen on the next tick. Pass
    // a variable that outlives the machine, never a literal.
    static auto When(const bool& flag) {
        return [&flag] { return flag; };
    }

    Diary diary;
};

TEST_F(BehaviourMachine, TakesOnlyTheFirstTransitionThatHoldsAndOnlyOneInATick) {
    BehaviourGraph graph;
    auto &a = Add(graph, "a"), &b = Add(graph, "b"), &c = Add(graph, "c");
    bool go = false;
    int timesAsked = 0;
    Connect<ConditionalTransition>(a, b, When(go));
    // Counts how often it is asked, and would hold from the second time on.
    Connect<ConditionalTransition>(a, c, [&] { return ++timesAsked > 1; });
    Connect<ConditionalTransition>(b, a, When(go));
    CharacterFSM machine(std::move(graph));

    // The first behaviour of the graph is active from the beginning and gets no start entry. Both
    // conditions are asked and fail here, which brings the count to 1.
    EXPECT_THAT(Tick(machine), ElementsAre("tick a"));
    go = true;  // NOLINT(clang-analyzer-deadcode.DeadStores): the transitions read it
    EXPECT_THAT(Tick(machine), ElementsAre("exit a", "start b", "tick b"));
    // Had the second transition been asked as well, the count would be 2. On the next tick `go`
    // still holds in both directions, yet the machine stops at "a" and does not go straight back
    // to "b".
    EXPECT_EQ(timesAsked, 1);
    EXPECT_THAT(Tick(machine), ElementsAre("exit b", "start a", "tick a"));
}

TEST_F(BehaviourMachine, ANestedMachineGoesOnWhereItWasLeft) {
    bool moveOn = true;
    bool interrupt = false;
    BehaviourGraph inner;
    auto &first = Add(inner, "first"), &second = Add(inner, "second");
    Connect<ConditionalTransition>(first, second, When(moveOn));
    BehaviourGraph outer;
    // The inner graph is complete by now, since it is moved into its own machine here.
    auto& nested = *outer.behaviours.emplace_back(
        std::make_unique<NestedFSMBehaviour>(nullptr, std::make_unique<CharacterFSM>(std::move(inner))));
    auto& away = Add(outer, "away");
    Connect<ConditionalTransition>(nested, away, When(interrupt));
    Connect<ConditionalTransition>(away, nested, When(interrupt));
    CharacterFSM machine(std::move(outer));

    // Takes the inner machine from "first" to "second"; its entries are dropped. With `moveOn`
    // off, nothing moves the inner machine afterwards, and `interrupt` makes the outer one change
    // sides on each tick.
    Tick(machine);
    // NOLINTBEGIN(clang-analyzer-deadcode.DeadStores): the transitions read them
    moveOn = false;
    interrupt = true;
    // NOLINTEND(clang-analyzer-deadcode.DeadStores)
    EXPECT_THAT(Tick(machine), ElementsAre("exit second", "start away", "tick away"));
    // A nested machine that began afresh would write "start first" here.
    EXPECT_THAT(Tick(machine), ElementsAre("exit away", "start second", "tick second"));
}

TEST_F(BehaviourMachine, ATimerCountsEveryTickAndKeepsItsCountWhileAway) {
    RunFrames(2);
    BehaviourGraph graph;
    auto &waiting = Add(graph, "waiting"), &away = Add(graph, "away"), &done = Add(graph, "done");
    bool interrupt = false;
    Connect<ConditionalTransition>(waiting, away, When(interrupt));
    // The half keeps the limit clear of a whole number of ticks, so rounding cannot decide which
    // tick reaches it. No frame runs between the ticks below, so the delta stays the same.
    Connect<TimeOverTransition>(waiting, done, 3.5f * Time::GetDelta());
    Connect<ConditionalTransition>(away, waiting, When(interrupt));
    CharacterFSM machine(std::move(graph));

    // The third tick goes away and the fourth comes back, so the machine is waiting again after
    // the fifth. The sixth crosses the limit of 3.5, which a count restarted on the return could
    // not do, having had at most three ticks.
    for (const bool interrupted : {false, false, true, true, false}) {
        interrupt = interrupted;  // NOLINT(clang-analyzer-deadcode.DeadStores): the transitions read it
        Tick(machine);
    }
    EXPECT_EQ(machine.activeBehaviour.Get(), &waiting);
    Tick(machine);
    EXPECT_EQ(machine.activeBehaviour.Get(), &done);
}

}  // namespace
}  // namespace fennick
