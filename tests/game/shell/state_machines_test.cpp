/*
 * These tests check two kinds of state machine and a camera switcher. In FSM, states hold lists of
 * actions and change through events or direct calls, and StateManager asks the current state at
 * each step which key comes next. Both are observed through a text trace that actions or states
 * append to on entering, updating and exiting, so one string shows the calls and their order. Many
 * cases change the machine from inside one of its own callbacks, where the order matters most.
 */
#include "game/shell/state/cameraman.h"
#include "game/shell/state/fsm.h"
#include "game/shell/state/state_manager.h"
#include "support/game_test.h"

namespace fennick {

namespace {

/// Writes "+a", "a" and "-a" to a trace as it enters, updates and exits.
struct TracedAction : FSMAction {
    // Naming the state here does not put the action in its list. AddAction() does that, so an
    // action can be added to a state other than its own.
    TracedAction(const Ref<FSMState>& state, std::string name, std::string& trace)
        : FSMAction(state), name(std::move(name)), trace(trace) {}

    void OnEnter() override { trace += "+" + name; }
    void OnUpdate() override {
        trace += name;
        // The hook is emptied before it is called, so it runs once, even if the call leads back
        // into this action.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void OnExit() override {
        trace += "-" + name;
        if (onExit) std::exchange(onExit, nullptr)();
    }

    std::string name;
    std::string& trace;
    std::function<void()> onUpdate, onExit;
};

class Fsm : public GameTest {
public:
    Fsm() {
        first->AddAction(a);
        first->AddAction(b);
        second->AddAction(c);
    }

    // Drops what was traced before, such as the entries from Start(), and returns the trace of one
    // pass alone.
    std::string Tick() {
        trace.clear();
        machine.TickFrame();
        return trace;
    }

    // The order of these members matters. The states come from the machine, and the actions are
    // built from the states and keep a reference to the trace, so each must be declared after what
    // it uses.
    std::string trace;
    FSM machine{"Game FSM"};
    Ref<FSMState> first = machine.AddState(0), second = machine.AddState(1);
    TracedAction a{first, "a", trace}, b{first, "b", trace}, c{second, "c", trace};
};

TEST_F(Fsm, AChangeInsideAPassEndsThatPass) {
    EXPECT_EQ(Tick(), "");
    first->AddTransition(5, second);
    machine.Start(0);
    // The event is sent through the second state but handled by the current one, the first, which
    // has the transition for 5.
    a.onUpdate = [&] { second->SendEvent(5); };
    // After the change neither b nor c is updated in this pass. c is entered now and gets its
    // first update in the next pass.
    EXPECT_EQ(Tick(), "a-a-b+c");
    c.onUpdate = [&] { machine.ChangeToState(second); };
    // Changing to the current state is a real change: it is exited and entered again.
    EXPECT_EQ(Tick(), "c-c+c");
}

TEST_F(Fsm, TheListMayChangeInsideAPass) {
    machine.Start(0);
    a.onUpdate = [&] { first->AddAction(c); };
    // An action added during a pass is updated in that same pass, but it is not entered, so there
    // is no +c. It belongs to the other state, which is logged without stopping it from being
    // added.
    EXPECT_EQ(Tick(), "abc");
    EXPECT_EQ(CountLogged("This state doesn't own TracedAction"), 1);
    a.onUpdate = [&] { EXPECT_TRUE(first->RemoveAction(a)); };
    // When a removes itself, the rest of the list moves up and b misses this one pass. It is back
    // in the next. Removal does not call OnExit, so no -a appears.
    EXPECT_EQ(Tick(), "ac");
    EXPECT_EQ(Tick(), "bc");
}

TEST_F(Fsm, DropsTheActionOfADestroyedObject) {
    const Ref<SceneObject> builder = SceneObject::Create("Builder");
    // This action is tied to the builder object, and sits between c and b in the list. Once the
    // object is gone the action is dropped, and b after it is still updated in the same pass.
    FSMAction action(second, builder);
    second->AddAction(action);
    second->AddAction(b);
    machine.Start(1);
    builder->DestroyNow();
    EXPECT_EQ(Tick(), "cb");
    EXPECT_EQ(second->GetActions().size(), 2);
}

TEST_F(Fsm, MistakesAreLoggedAndChangeNothing) {
    EXPECT_FALSE(machine.AddState(1));
    machine.Start(7);
    machine.Start(0);
    machine.SendEvent(2);
    first->AddAction(a);
    first->AddTransition(5, second);
    // The second transition for event 5 is refused and the first one stays, so the event below
    // leads to the second state.
    first->AddTransition(5, first);
    // A change asked for while the state is being exited is refused, and the change already under
    // way runs to its end.
    a.onExit = [&] { machine.ChangeToState(first); };
    machine.SendEvent(5);
    // The trace holds everything since Start(0), as Tick() is not used here, so a stray enter or
    // exit caused by a mistake would show.
    EXPECT_EQ(trace, "+a+b-a-b+c");
    for (const char* line : {"The FSM already contains: 1", "The FSM doesn't contain: 7",
                             "The current state 0 of FSM Game FSM has no transition for event 2",
                             "This state already contains TracedAction", "state 0 already contains transition for 5",
                             "State cannont be changed on exit of the specified state"}) {
        EXPECT_EQ(CountLogged(line), 1) << line;
    }
}

NAMED_ENUM(Mood, Calm, Cross, Glad);

struct Moody : StateManager<Mood> {
    struct State : BaseState<Mood> {
        State(Mood key, Moody& owner) : BaseState(key), owner(owner) {}
        void OnEnter() override { owner.trace += "+" + ToString(StateKey); }
        void OnExit() override { owner.trace += "-" + ToString(StateKey); }
        void OnUpdate() override { owner.trace += ToString(StateKey); }
        // Step() calls only UpdateState(), so this text would appear in a trace if that method ran
        // the late update as well.
        void OnLateUpdate() override { owner.trace += "late"; }
        Mood GetNextState() override { return owner.choose(); }
        Moody& owner;
    };

    Moody() {
        for (const Mood mood : EnumValues<Mood>()) States[mood] = std::make_unique<State>(mood, *this);
        // The current state has to be set before the first step, and it is set without entering
        // it, so no +Calm is traced.
        currentState = *States[Mood::Calm];
    }

    // Runs one update in which the state's GetNextState() gives the answer of the function passed
    // in.
    std::string Step(std::function<Mood()> choice) {
        trace.clear();
        choose = std::move(choice);
        UpdateState();
        return trace;
    }

    std::string trace;
    std::function<Mood()> choose;
};

TEST(KeyedStates, AStepUpdatesOrChangesButNeverBoth) {
    Moody moody;
    // While IsFunctioning is false a step does nothing, even though a change to Cross is asked
    // for.
    EXPECT_EQ(moody.Step([] { return Mood::Cross; }), "");
    moody.IsFunctioning = true;
    EXPECT_EQ(moody.Step([] { return Mood::Calm; }), "Calm");
    EXPECT_EQ(moody.Step([] { return Mood::Cross; }), "-Calm+Cross");
    // The state is changed from inside the very question of which state comes next. That change
    // counts, and the answer Calm that follows it is dropped, so the step gives -Cross+Glad and
    // nothing more.
    const auto changeWhileChoosing = [&] {
        moody.TransitionToState(Mood::Glad);
        return Mood::Calm;
    };
    EXPECT_EQ(moody.Step(changeWhileChoosing), "-Cross+Glad");
}

class MoodCameraman : public Cameraman<Mood> {};
CONTENT_TYPE(MoodCameraman);

using CameraSwitch = GameTest;

TEST_F(CameraSwitch, KeepsOneVirtualCameraOn) {
    LoadYaml(R"(
- {name: Real, Camera: {}}
- {name: Calm, active: false, VirtualCamera: {}}
- {name: Cross, active: false, VirtualCamera: {}}
- {name: Switch, MoodCameraman: {camBrain: Real, dictCameras: {Calm: Calm, Cross: Cross}}})");
    const Ref<MoodCameraman> cameraman = At<MoodCameraman>("Switch");
    cameraman->ChangeCamera(Mood::Calm);
    cameraman->ChangeCamera(Mood::Cross);
    // Glad has no camera in the dictionary. The request throws and leaves Cross switched on.
    EXPECT_THROW(cameraman->ChangeCamera(Mood::Glad), Error);
    EXPECT_FALSE(ObjectAt("Calm")->IsActive());
    EXPECT_TRUE(ObjectAt("Cross")->IsActive());
    // Turning the cameraman off covers the real camera as well as the virtual one in use.
    cameraman->ToggleCameraman(false);
    EXPECT_FALSE(ObjectAt("Cross")->IsActive() || ObjectAt("Real")->IsActive());
}

}  // namespace

}  // namespace fennick
