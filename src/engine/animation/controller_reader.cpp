/*
 * Builds a controller in passes whose order matters. What the base holds is copied in first, and
 * then the controller's own parameters, clips, states and transitions are laid over it, where an
 * entry with a known key replaces the inherited one. Parameters are read before states, because
 * conditions and amounts look up their names at once. Names that cannot be found raise an error at
 * the node that wrote them.
 */
#include "engine/animation/controller_reader.h"

#include "base/text.h"
#include "engine/model/model.h"
#include "engine/scene/values.h"

namespace fennick {
namespace {

using Kind = AnimatorParameter::Kind;
using Test = AnimatorCondition::Test;

constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {">", Test::Greater},
                                                        {"<=", Test::AtMost}, {">=", Test::AtLeast}};

// A single node becomes a span of one that points at the node itself, so the node must outlive the
// span.
std::span<const ContentNode> OneOrMany(const ContentNode& node) {
    return node.IsList() ? std::span(node.AsList()) : std::span(&node, 1);
}

/// Replaces the entry of the same key where it stands, or else adds one.
template <class T>
void Put(std::vector<T>& list, T entry) {
    const auto place = std::ranges::find(list, entry.key, &T::key);
    (place == list.end() ? list.emplace_back(entry) : *place) = std::move(entry);
}

// Looks the call up in the type registry while the controller is being read, so that a misspelt
// name fails here and not when the event comes due.
const std::string& ReadCall(const ContentNode& node) {
    const std::vector<std::string_view> names = Split(node.AsText(), '.');
    if (names.size() != 2) node.Fail("a call is written Type.Operation, not '{}'", node.AsText());
    const TypeInfo* type = TypeRegistry::Find(std::string(names[0]));
    const OperationInfo* operation = type ? type->FindOperation(names[1]) : nullptr;
    if (!operation) node.Fail("there is no operation '{}'", node.AsText());
    if (operation->argumentType) node.Fail("{} takes an argument, which a clip's event cannot give", node.AsText());
    return node.AsText();
}

std::vector<AnimatorState::ClipEvent> ReadEvents(const ContentNode& map) {
    std::vector<AnimatorState::ClipEvent> events;
    for (const ContentNode& entry : map.AsMap()) {
        // The key of the entry is the time, so a key of 0.5 fires its calls halfway through the
        // clip.
        const float progress = entry.KeyAsNode().AsFloat();
        if (progress < 0 || progress > 1) entry.Fail("an event's time is a share of its clip, from 0 to 1");
        for (const ContentNode& call : OneOrMany(entry)) events.push_back({progress, ReadCall(call)});
    }
    // Content may list the times in any order. The sort is stable, so calls that share a time keep
    // the order in which they were written.
    std::ranges::stable_sort(events, {}, &AnimatorState::ClipEvent::progress);
    return events;
}

}  // namespace

void ControllerReader::Read() {
    // This overwrites whole lists, so it has to come before anything is read into them.
    if (controller.base) Inherit(*controller.base);
    ReadParameters(controller.writtenBools, Kind::Bool);
    ReadParameters(controller.writtenInts, Kind::Number);
    ReadParameters(controller.writtenFloats, Kind::Number);
    ReadParameters(controller.writtenTriggers, Kind::Trigger);
    ReadClips();

    for (const ContentNode& node : controller.writtenStates.AsMap()) Put(controller.states, ReadState(node));
    // Inherited states count, so a variant may write none of its own.
    if (controller.states.empty()) throw Error("a controller needs at least one state");

    // A variant's own come before those of its base.
    auto place = controller.fromAnyState.begin();
    for (const ContentNode& node : controller.writtenAny.AsList()) {
        if (!node.Find("when")) node.Fail("a transition from any state needs 'when'");
        // Stepping past each new entry keeps the written order: own A and B before an inherited C
        // give A, B, C. Inserting can move the list's storage, so the place is renewed from the
        // result.
        place = controller.fromAnyState.insert(place, ReadTransition(node)) + 1;
    }

    // Without a model of its own, its clips are checked by each animator that takes it.
    if (!controller.model) return;
    // Inherited states are checked too, since a variant may bring a different model from the one
    // its base was checked against.
    for (const AnimatorState& state : controller.states) {
        for (const ContentNode& name : state.clips) controller.FindClip(name, nullptr);
    }
}

void ControllerReader::Inherit(const AnimatorController& base) {
    controller.parameters = base.parameters;
    controller.clips = base.clips;
    controller.states = base.states;
    controller.fromAnyState = base.fromAnyState;
    // Unlike the lists above, a model or a fade that the controller already has is kept, and the
    // base only fills the gap.
    if (!controller.model) controller.model = base.model;
    if (!controller.fadeSeconds) controller.fadeSeconds = base.fadeSeconds;
}

void ControllerReader::ReadParameters(const Written& written, Kind kind) {
    // A list of names gives no starting values, while a map gives one for each name. Triggers are
    // always read as a list, because they have no value to start from.
    if (kind == Kind::Trigger || !written.node || !written.node->IsMap()) {
        for (const ContentNode& name : written.AsList()) Put(controller.parameters, {name.AsText(), kind});
        return;
    }
    for (const ContentNode& entry : written.AsMap()) {
        // A bool is held as 0 or 1, so one float serves every kind of parameter.
        const float initial = kind == Kind::Bool ? static_cast<float>(entry.AsBool()) : entry.AsFloat();
        Put(controller.parameters, {entry.GetKey(), kind, initial});
    }
}

void ControllerReader::ReadClips() {
    for (const ContentNode& entry : controller.writtenClips.AsMap()) {
        if (entry.IsMap()) {
            controller.clips[entry.GetKey()] = WrittenClip::FromContent(entry);
        } else {
            // Only a pointer to the node is kept, so the content must live as long as this entry
            // does.
            controller.clips[entry.GetKey()] = &entry;
        }
    }
}

AnimatorState ControllerReader::ReadState(const ContentNode& node) const {
    node.AllowOnly({"clip", "pick", "loop", "speed", "offset", "events", "next", "then", "behaviours"});
    AnimatorState state{.key = node.GetKey(), .loops = ReadOr(node, "loop", false)};
    if (const ContentNode* clip = node.Find("clip")) {
        for (const ContentNode& name : OneOrMany(*clip)) state.clips.push_back(name);
        if (state.clips.empty()) clip->Fail("the list of clips is empty");
    } else {
        // A state that names no clip uses its own name as the name of its clip.
        state.clips.push_back(node.KeyAsNode());
    }
    // With several clips something has to choose between them, so 'pick' is then read whether or
    // not it was written. With one clip it is optional.
    if (state.clips.size() > 1 || node.Find("pick")) state.pick = ReadAmount(node["pick"]);
    if (const ContentNode* speed = node.Find("speed")) state.speed = ReadAmount(*speed);
    if (const ContentNode* offset = node.Find("offset")) {
        // An empty offset stands for a random one; otherwise it is a number or the key of a
        // parameter.
        state.offset = offset->AsText() == "random" ? std::nullopt : std::optional(ReadAmount(*offset));
    }
    if (const ContentNode* events = node.Find("events")) state.events = ReadEvents(*events);
    if (const ContentNode* next = node.Find("next")) {
        for (const ContentNode& entry : OneOrMany(*next)) state.transitions.push_back(ReadTransition(entry));
    }
    if (const ContentNode* then = node.Find("then")) {
        // This equals an entry of 'next' with nothing but 'to': no conditions, due after one full
        // pass, with the usual fade. It is added behind the entries of 'next'.
        state.transitions.push_back({ReadStateName(*then), {}, 1, controller.GetFadeSeconds()});
    }
    if (const ContentNode* behaviours = node.Find("behaviours")) {
        state.behaviours = ReadValue<std::vector<Ref<StateBehaviour>>>(*behaviours);
    }
    return state;
}

AnimatorState::Amount ControllerReader::ReadAmount(const ContentNode& node) const {
    // Text that parses as a number is stored as that number. Other text has to name a parameter,
    // and its key is stored in place of a value, so '1.5' gives 1.5 and 'Pace' gives the key of
    // Pace.
    if (ParseNumber(node.AsText())) return node.AsFloat();
    const AnimatorParameter& parameter = GetParameter(node.AsText(), node);
    if (parameter.kind == Kind::Trigger) node.Fail("the trigger '{}' has no value", node.AsText());
    return parameter.key;
}

AnimatorTransition ControllerReader::ReadTransition(const ContentNode& node) const {
    node.AllowOnly({"to", "when", "after", "fade"});
    // A transition with a condition may happen from the start of the clip. One without would leave
    // its state at once if it did the same, so it waits for a full pass unless 'after' says
    // otherwise.
    const ContentNode* when = node.Find("when");
    AnimatorTransition transition{.to = ReadStateName(node["to"]),
                                  .after = ReadOr(node, "after", when ? 0.f : 1.f),
                                  .fadeSeconds = ReadOr(node, "fade", controller.GetFadeSeconds())};
    if (!when) return transition;

    std::vector<std::string_view> words = Split(when->AsText(), ' ');
    // Doubled spaces leave empty words behind, which would spoil the word counts that
    // ReadCondition goes by.
    std::erase(words, "");
    // Each round takes the words up to the next 'and': 'Sit and Skill == 2' gives 'Sit', then
    // 'Skill == 2'. A trailing 'and' leaves an empty group, which ReadCondition rejects.
    for (auto first = words.begin();;) {
        const auto last = std::find(first, words.end(), "and");
        transition.conditions.push_back(ReadCondition({first, last}, *when));
        if (last == words.end()) return transition;
        first = last + 1;
    }
}

AnimatorCondition ControllerReader::ReadCondition(std::span<const std::string_view> words,
                                                  const ContentNode& where) const {
    if (words.size() == 1) {
        const AnimatorParameter& parameter = GetParameter(words[0], where);
        // A bare name holds while its value is not 0. The last member marks a trigger.
        return {parameter.key, Test::NotEqual, 0, parameter.kind == Kind::Trigger};
    }
    if (words.size() == 2 && words[0] == "not") {
        const AnimatorParameter& parameter = GetParameter(words[1], where);
        // Only a bool can be negated this way; a number or a trigger falls through to the error
        // below.
        if (parameter.kind == Kind::Bool) return {parameter.key, Test::Equal};
    }
    if (words.size() == 3) {
        const AnimatorParameter& parameter = GetParameter(words[0], where);
        const std::optional<double> operand = ParseNumber(words[2]);
        for (const auto& [sign, test] : kTests) {
            // The sign, the operand and the kind must all fit, so comparing a bool with 1 is an
            // error too.
            if (sign == words[1] && operand && parameter.kind == Kind::Number) {
                return {parameter.key, test, static_cast<float>(*operand)};
            }
        }
    }
    where.Fail("cannot read '{}': conditions are like 'Jump', 'not Sit' and 'Skill == 2', joined by 'and'",
               where.AsText());
}

// States are read one by one, so the target may not have been added yet. Searching the written
// names as well lets two states lead to each other in either order.
AnimatorKey ControllerReader::ReadStateName(const ContentNode& node) const {
    const ContentNode* own = controller.writtenStates.node;
    const std::string& name = node.AsText();
    if (!controller.FindState(name) && !(own && own->Find(name))) node.Fail("there is no state '{}'", name);
    return name;
}

const AnimatorParameter& ControllerReader::GetParameter(std::string_view name, const ContentNode& where) const {
    const AnimatorParameter* parameter = controller.FindParameter(name);
    if (!parameter) where.Fail("there is no parameter '{}'", name);
    return *parameter;
}

}  // namespace fennick
