/*
 * Takes components through the stages Dormant, Creating, Created, Started and Ended, calling a
 * hook at each change. Update compares a component's switches with `running` and is the one place
 * that enables or disables it. Started components sit in three tick lists, which Tick cleans and
 * sorts before walking them. Destruction runs its hooks at once but only moves the memory to the
 * graveyard, which EndFrame empties. Any hook may destroy or disable other components, so the
 * loops check each Ref again right before using it.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "platform/memory.h"

namespace fennick {

void Lifecycle::Admit(Component& component) {
    if (const TypeInfo* type = TypeRegistry::Find(typeid(component))) component.order = type->order;
    Update(component);
}

void Lifecycle::Update(Component& component) {
    using Stage = Component::Stage;
    // `enabled` is not asked here: a disabled component on an active object still gets OnCreate,
    // just no OnEnable.
    if (component.stage == Stage::Dormant && component.object->active && !component.ending) {
        component.serial = ++lastSerial;
        // While the stage is Creating, an Update made from within OnCreate returns at the stage
        // check below, so nothing is created twice or enabled too early.
        component.stage = Stage::Creating;
        Call(component, &Component::OnCreate);
        // OnCreate may have ended the component, and Ended must not be overwritten.
        if (component.stage == Stage::Creating) component.stage = Stage::Created;
    }
    if (component.stage != Stage::Created && component.stage != Stage::Started) return;

    const bool shouldRun = component.enabled && component.object->active && !component.ending;
    // `running` changes before the hook is called, so a nested Update that reaches the same answer
    // does nothing.
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    // Switching off and on again before the first frame queues a component twice. RunFirstFrames
    // skips the second entry, because the stage is Started by then.
    if (shouldRun && component.stage == Stage::Created) awaitingFirstFrame.emplace_back(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::UpdateActivity(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<Component>> changed;
    // The flags of all the trees are set before the first hook runs, so hooks see the finished
    // state.
    for (SceneObject* root : roots) MarkActivity(*root, changed);
    // Those that run early are the first to start and the last to stop.
    std::ranges::stable_sort(changed, {}, [](const Ref<Component>& component) {
        // With orders -5 and 10, starting sorts by -5 and 10, but stopping by 5 and -10, so the 10
        // stops first. Equal orders keep the order of the walk.
        return component->object->active ? component->order : -component->order;
    });
    for (const Ref<Component>& component : changed) {
        if (component) Update(*component);
    }
}

void Lifecycle::MarkActivity(SceneObject& object, std::vector<Ref<Component>>& changed) {
    const bool active =
        object.activeSelf && !object.ending && (object.parent ? object.parent->active : object.scene->IsLive());
    // Children derive their state from this one, so when it stays the same the walk can end here.
    if (std::exchange(object.active, active) == active) return;
    if (!active) ++object.timesHidden;
    for (const auto& component : object.components) changed.emplace_back(*component);
    for (const auto& child : object.children) MarkActivity(*child, changed);
}

bool Lifecycle::RunsBefore(const Ref<Component>& a, const Ref<Component>& b) {
    // Serials are handed out in order of creation and settle ties between equal orders.
    return std::pair(a->order, a->serial) < std::pair(b->order, b->serial);
}

void Lifecycle::Call(Component& component, Method hook) {
    Guarded(component.GetLifeline(), [&] { (component.*hook)(); });
}

void Lifecycle::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        // Taking the batch out lets its hooks queue further components, which the outer loop then
        // picks up in the same call.
        std::vector<Ref<Component>> batch = std::exchange(awaitingFirstFrame, {});
        // RunsBefore dereferences both sides, so null entries have to go before the sort.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, RunsBefore);
        for (const Ref<Component>& component : batch) {
            // One that was disabled meanwhile stays Created, and is queued again when it is next
            // enabled.
            if (!component || !component->running || component->stage != Component::Stage::Created) continue;
            component->stage = Component::Stage::Started;
            // It joins all three lists; Tick drops it from those whose hook it does not want.
            for (TickList* list : {&physicsStepList, &frameList, &afterFrameList}) {
                list->members.push_back(component);
                list->sorted = false;
            }
            Call(*component, &Component::OnFirstFrame);
        }
    }
}

void Lifecycle::Tick(TickList& list, Hook hook, Method method) {
    // Coming first, this gives new components their OnFirstFrame before any regular hook.
    RunFirstFrames();
    std::erase_if(list.members, [hook](const Ref<Component>& member) { return !member || !member->Wants(hook); });
    if (!std::exchange(list.sorted, true)) std::ranges::sort(list.members, RunsBefore);
    for (const Ref<Component>& member : list.members) {
        if (member && member->running) Call(*member, method);
    }
}

void Lifecycle::Announce(AppEvent event) {
    const Method hook = event == AppEvent::Pause    ? &Component::OnAppPause
                        : event == AppEvent::Resume ? &Component::OnAppResume
                                                    : &Component::OnAppQuit;
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->running) Call(*component, hook);
    }
}

void Lifecycle::DestroyNow(std::vector<SceneObject*> roots) {
    // Setting `ending` here also drops a root that is listed twice, and makes a nested call for
    // the same root do nothing.
    std::erase_if(roots, [](SceneObject* root) { return root->IsDestroyed() || std::exchange(root->ending, true); });
    // An ending root counts as inactive, so running components get OnDisable before the first
    // OnDestroy.
    UpdateActivity(roots);
    // A destroy hook may move objects out of a tree, which saves them, or into one, which dooms them.
    for (bool hooksRan = true; std::exchange(hooksRan, false);) {
        for (SceneObject* root : roots) {
            for (Component* component : root->GetComponentsBelow(Search::IncludeHidden)) {
                if (component->ending || !component->object->IsWithin(*root)) continue;
                Finish(*component);
                hooksRan = true;
            }
        }
    }
    for (SceneObject* root : roots) {
        EndLives(*root);
        graveyard.push_back(root->Unlink());
    }
}

void Lifecycle::RemoveNow(Component& component) {
    if (component.ending) return;
    Finish(component);
    component.EndLife();
    auto& components = component.object->components;
    // The place is looked up only after the hooks, which may have added or removed other
    // components.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    components.erase(place);
}

void Lifecycle::Finish(Component& component) {
    if (std::exchange(component.ending, true)) return;
    // With `ending` set, this can only disable, not create.
    Update(component);
    // A component that never left Dormant gets no OnDestroy, but one ended in the middle of its
    // OnCreate does.
    if (std::exchange(component.stage, Component::Stage::Ended) != Component::Stage::Dormant) {
        Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::EndLives(SceneObject& object) {
    object.ending = true;
    object.EndLife();
    for (const auto& component : object.components) component->EndLife();
    for (const auto& child : object.children) EndLives(*child);
}

void Lifecycle::EndFrame() {
    // Hooks and destructors may doom more, so this repeats until all three lists are empty.
    while (!doomedObjects.empty() || !doomedComponents.empty() || !graveyard.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) RemoveNow(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyNow({object.Get()});
        }
        // Taken out first, because a destructor may destroy further objects.
        std::exchange(graveyard, {}).clear();
    }
    if (std::exchange(handBackMemory, false)) Memory::HandBackFreed();
}

}  // namespace fennick
