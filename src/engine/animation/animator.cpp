/*
 * Plays a controller's states as clips on a stack, and lets a timeline direct that stack in the
 * controller's place. Each update either follows the controller or, while a director lives, only
 * drops triggers; then it advances the stack, poses, and sends the clip events it passed up the
 * hierarchy. State changes go through Enter and Leave, which tell the state's behaviours. Entry
 * points that set something first check whether the object was hidden, since that wipes state,
 * parameters, director and stack.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_stack.h"
#include "engine/animation/cosmetic_random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {
namespace {

// A parameter is read anew at each call, so a state's speed or pick follows it while the state
// plays.
float ValueOf(const AnimatorState::Amount& amount, const Animator& animator) {
    const AnimatorKey* parameter = std::get_if<AnimatorKey>(&amount);
    return parameter ? animator.GetFloat(*parameter) : std::get<float>(amount);
}

std::unique_ptr<StateBehaviour> CopyOf(const StateBehaviour& original) {
    const TypeInfo& type = *TypeRegistry::Find(typeid(original));
    std::unique_ptr<StateBehaviour> copy(static_cast<StateBehaviour*>(type.createData().release()));
    // The cast to void gives the address of the whole object, whichever base the reference came
    // through.
    type.Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), {});
    return copy;
}

/// The nearest component that offers the operation takes it. A shop's dummy may well have none.
void CallUpwards(Ref<SceneObject> object, std::string_view call) {
    while (object && !CallOperation(*object, call)) object = object->GetParent();
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("controller", &Animator::controller);
    schema.Field("speed", &Animator::speed);
    schema.Field("unscaledTime", &Animator::unscaledTime);
    schema.Operation(
        "Play", +[](Animator& animator, const std::string& name) { animator.Play(name); });
    schema.Operation(
        "SetTrigger", +[](Animator& animator, const std::string& name) { animator.SetTrigger(name); });
    schema.AfterLoad([](Animator& animator) {
        // Binding to a stack that is then thrown away makes a missing clip raise its error at
        // load, not in the middle of play.
        ClipStack trial(animator.Object());
        animator.BindClips(trial);
    });
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreate() {
    BindClips(GetStack());
    SystemOf<AnimationSystem>().Add(*this);
}

void Animator::OnEnable() {
    StartAfreshIfHidden();
    // Triggers left from earlier frames lapse, but one set in this same frame, just before
    // enabling, still counts.
    parameters.DropTriggers([](AnimatorKey, int frame) { return frame != Time::GetFrame(); });
}

void Animator::OnDisable() { StartAfreshIfHidden(); }

// A disabled component is not told that its object is hidden, so whatever sets something asks first.
void Animator::StartAfreshIfHidden() {
    // The new count is stored before anything else happens, so a behaviour that sets a parameter
    // from its exit hook comes back here and returns at once.
    if (std::exchange(timesHidden, Object().GetTimesHidden()) == Object().GetTimesHidden()) return;
    // The exit hooks run while the parameters still hold their values.
    Leave();
    parameters = {};
    director = {};
    GetStack().Clear();
}

ClipStack& Animator::GetStack() {
    if (!stack) stack = std::make_unique<ClipStack>(Object());
    return *stack;
}

// It is remembered, because whatever the character picks up later may have clips too.
const Model* Animator::GetShownModel() const {
    if (shownModel) return shownModel;
    for (const Ref<MeshRenderer>& renderer : Object().FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        // The first renderer whose model has clips wins, hidden ones included. Until one is found
        // nothing is remembered, and the next call searches again.
        if (renderer->mesh && renderer->model && !renderer->model->clips.empty()) {
            return shownModel = renderer->model.Get();
        }
    }
    return nullptr;
}

Clip Animator::FindClip(const ContentNode& name) const {
    return controller ? controller->FindClip(name, GetShownModel()) : FindModelClip(GetShownModel(), name);
}

void Animator::BindClips(ClipStack& target) const {
    if (!controller) return;
    for (const AnimatorState& each : controller->states) {
        for (const ContentNode& name : each.clips) target.Prepare(FindClip(name));
    }
}

void Animator::SetController(const Ref<AnimatorController>& newController) {
    if (newController == controller) return;
    // The state points into the old controller, so it is left before that reference is replaced.
    // The next update that follows the controller enters the new one's first state.
    Leave();
    controller = newController;
    try {
        BindClips(GetStack());
    } catch (...) {
        // With no controller, Update won't follow one whose clips are only partly bound; the error
        // still reaches the caller.
        controller = nullptr;
        throw;
    }
}

void Animator::SetFloat(AnimatorKey key, float value) {
    StartAfreshIfHidden();
    parameters.Set(key, value);
}

float Animator::GetFloat(AnimatorKey key) const {
    // A value that was set wins over the controller's initial one, and an undeclared parameter
    // reads as 0.
    if (const std::optional<float> value = parameters.Find(key)) return *value;
    const AnimatorParameter* declared = controller ? controller->FindParameter(key) : nullptr;
    return declared ? declared->initial : 0;
}

void Animator::SetTrigger(AnimatorKey key) {
    StartAfreshIfHidden();
    parameters.SetTrigger(key);
}

bool Animator::HasState(AnimatorKey name) const { return controller && controller->FindState(name); }

const AnimatorState& Animator::RequireState(AnimatorKey name) const {
    if (!HasState(name)) throw Error("{} has no state '{}'", GetDebugName(), name.GetName());
    return *controller->FindState(name);
}

void Animator::Play(AnimatorKey name, std::optional<float> progress) { Enter(RequireState(name), 0, progress); }

void Animator::CrossFade(AnimatorKey name, float fadeSeconds) { Enter(RequireState(name), fadeSeconds); }

AnimatorKey Animator::GetState() const { return state ? state->key : AnimatorKey(); }

bool Animator::IsInState() const { return state && timesHidden == Object().GetTimesHidden(); }

float Animator::GetProgress() const { return state ? static_cast<float>(stack->GetTop()->progress) : 0; }

float Animator::GetStateSeconds() const {
    if (!state) return 0;
    const float stateSpeed = ValueOf(state->speed, *this);
    // A clip of 2 seconds at state speed 0.5 takes 4; at 0 or below a pass never ends. The
    // animator's own `speed` is left out.
    return stateSpeed > 0 ? stack->GetTop()->clip.GetSeconds() / stateSpeed : kInfinity;
}

void Animator::TakeOver(const Owner& newDirector, const Playback& playback) {
    // This comes first because a later check would otherwise wipe the new director and its clip.
    StartAfreshIfHidden();
    Leave();
    director = newDirector.lifeline;
    GetStack().Push(playback);
    if (IsRunning()) stack->Pose();
}

void Animator::LetGo(const Owner& oldDirector) {
    if (director.Get() == oldDirector.lifeline.Get()) director = {};
}

void Animator::Update() {
    if (director.IsAlive()) {
        // Triggers set while a timeline directs would otherwise go off once the controller
        // resumes. A director that ends without letting go counts as gone here.
        parameters.DropTriggers([](AnimatorKey, int) { return true; });
    } else if (controller) {
        FollowController();
    }
    // A behaviour may have switched this off.
    if (!IsRunning() || !stack->GetTop()) return;

    std::vector<std::string_view> calls;
    // A negative speed holds the clip still instead of running it backwards. The events passed are
    // only gathered here and called after the pose, so their receivers see the objects in place.
    stack->Advance(std::max(speed, 0.f) * (unscaledTime ? Time::GetRealDelta() : Time::GetDelta()), calls);
    stack->Pose();
    for (const std::string_view call : calls) CallUpwards(Object(), call);
}

void Animator::FollowController() {
    if (!state) Enter(controller->states.front(), controller->GetFadeSeconds());
    // An enter hook may hand over to a timeline, which leaves no state to follow.
    if (!state) return;

    if (const AnimatorTransition* transition = FindTransition()) {
        for (const AnimatorCondition& condition : transition->conditions) {
            // Triggers are used up before Enter, so that one set again by an exit or enter hook
            // survives.
            if (condition.isTrigger) parameters.Forget(condition.parameter);
        }
        Enter(*controller->FindState(transition->to), transition->fadeSeconds);
        return;
    }
    // Left set, a trigger that means nothing now would go off in some later state.
    parameters.DropTriggers([this](AnimatorKey trigger, int) { return !IsAwaited(trigger); });
    if (PickClip() != pickedClip) {
        // The new clip carries on the same pass, so it takes the events over.
        stack->GetTop()->state = nullptr;
        // A switch at progress 0.4 starts the new clip at 0.4, without leaving the state or
        // telling its behaviours.
        StartClip(controller->GetFadeSeconds(), stack->GetTop()->progress);
    }
    stack->GetTop()->speed = ValueOf(state->speed, *this);
}

const AnimatorTransition* Animator::FindTransition() const {
    const auto isDue = [this](const AnimatorTransition& transition) {
        return stack->GetTop()->progress >= transition.after &&
               std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
                   return condition.IsMetBy(GetFloat(condition.parameter));
               });
    };
    // Transitions from any state come before the state's own, and in each list the first that is
    // due wins.
    for (const AnimatorTransition& transition : controller->fromAnyState) {
        // Only a trigger restarts the current state; a lasting condition would do so in every frame.
        const bool mayEnter =
            transition.to != state->key || std::ranges::any_of(transition.conditions, &AnimatorCondition::isTrigger);
        if (mayEnter && isDue(transition)) return &transition;
    }
    const auto found = std::ranges::find_if(state->transitions, isDue);
    return found == state->transitions.end() ? nullptr : &*found;
}

bool Animator::IsAwaited(AnimatorKey trigger) const {
    // Transitions from any state are not asked, so a trigger that only they use gets a single
    // update to take effect.
    return std::ranges::any_of(state->transitions, [trigger](const AnimatorTransition& transition) {
        return std::ranges::count(transition.conditions, trigger, &AnimatorCondition::parameter) > 0;
    });
}

void Animator::Enter(const AnimatorState& next, float fadeSeconds, std::optional<float> progress) {
    StartAfreshIfHidden();
    Leave();
    // Entering a state takes control back from a timeline.
    director = {};
    state = &next;
    // Without a given progress the state's offset decides, and a state with no offset starts at a
    // random point.
    if (!progress) progress = next.offset ? ValueOf(*next.offset, *this) : DrawCosmetic(0, 1);
    StartClip(fadeSeconds, std::max(*progress, 0.f));
    // The clip is already on the stack, so enter hooks can read the new state's progress.
    Tell(next, &StateBehaviour::OnStateEnter);
}

void Animator::Leave() {
    // The state is cleared before its behaviours hear of it, so a hook that changes state can't
    // make it exit twice.
    if (const AnimatorState* left = std::exchange(state, nullptr)) Tell(*left, &StateBehaviour::OnStateExit);
}

void Animator::Tell(const AnimatorState& about, void (StateBehaviour::*hook)(Animator&)) {
    for (const Ref<StateBehaviour>& original : about.behaviours) {
        // The controller's behaviours are only patterns: this animator copies each at first use
        // and keeps the copy, with whatever it stores, for later visits to the state.
        std::unique_ptr<StateBehaviour>& own = behaviours[original.Get()];
        if (!own) own = CopyOf(*original);
        Guarded(GetLifeline(), [&] { ((*own).*hook)(*this); });
    }
}

int Animator::PickClip() const {
    // With three clips, a pick of 5 gives index 2 and a pick of -1 gives 0.
    return std::clamp(RoundToInt(ValueOf(state->pick, *this)), 0, static_cast<int>(state->clips.size()) - 1);
}

void Animator::StartClip(float fadeSeconds, double progress) {
    // Remembered so that FollowController can tell when the parameter behind the pick calls for
    // another clip.
    pickedClip = PickClip();
    GetStack().Push(
        {FindClip(state->clips[pickedClip]), state, state->loops, ValueOf(state->speed, *this), progress, fadeSeconds});
}

CONTENT_TYPE(Animator);

}  // namespace fennick
