/*
 * Puts markers over the nearest usable task triggers that match a set of interaction tags.
 * GetHintObject lists the triggers at creation, OnFirstFrame files them by tag in objectByTag, and
 * ShowHint searches that map. Markers are pooled: TakeIndicator takes a spare one or spawns one,
 * and the marker's own Return brings it back through ReturnIndicator.
 */
#include "game/house/hints/hint_provider.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/house/hints/hint_indicator.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/house/tasks/task_system.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

CONTENT_TYPE(HintProvider);

void HintProvider::Describe(Schema<HintProvider>& schema) {
    schema.Required("pfIndicator", &HintProvider::pfIndicator);
}

void HintProvider::GetHintObject() {
    hintObjects.clear();
    // Hidden triggers are listed as well, because FindCandidates asks whether a trigger is active
    // only when a hint is wanted.
    for (const Ref<MiniTaskTrigger>& trigger : Scenes::FindAll<MiniTaskTrigger>(Search::IncludeHidden)) {
        // A thing with several deeds keeps the further triggers on children.
        hintObjects.push_back({trigger->Object().FindInParents<InteractableObject>(), trigger});
    }
}

void HintProvider::OnFirstFrame() {
    TaskSystem::Instance->OnMainTaskDone.Add(this, &HintProvider::CleanUp);
    for (const HintObject& entry : hintObjects) {
        // A trigger listed at creation may be gone by the first frame, and AddHintObject reads its
        // tags.
        if (entry.taskTrigger) AddHintObject(entry.taskTrigger, entry.interactObject);
    }
}

void HintProvider::ShowHint(const InteractionTags& tags, int amount) {
    // Comes first, so that the markers of the last hint are back in the pool before new ones are
    // taken.
    CleanUp();
    std::vector<HintObject> candidates = FindCandidates(tags);
    const Vec3 pet = FennickLevelManager::Instance->GetPlayer()->GetPosition();
    // The sort is stable, so triggers at the same distance keep the order in which they were
    // found.
    std::ranges::stable_sort(
        candidates, {}, [pet](const HintObject& entry) { return distance(pet, entry.taskTrigger->GetPosition()); });
    // Both limits apply: an amount of 3 with 2 candidates gives 2 markers, and an amount of 0 just
    // clears the old ones.
    for (int i = 0; i < amount && i < std::ssize(candidates); ++i)
        activeIndicators.emplace_back(TakeIndicator())->SetTo(candidates[i]);
}

std::vector<HintProvider::HintObject> HintProvider::FindCandidates(const InteractionTags& tags) const {
    std::vector<HintObject> candidates;
    // What the pet already holds needs no pointing out: a marker on it would sit in the paw.
    const Ref<InteractableObject> held =
        InteractManager::Instance ? InteractManager::Instance->rightHand.inHandObject : nullptr;
    for (const Ref<D_TagInteraction>& tag : tags) {
        // Needed because at throws for a tag that no trigger has been filed under.
        if (!objectByTag.contains(tag)) continue;
        for (const HintObject& entry : objectByTag.at(tag)) {
            // A trigger with no object has nothing to be held or switched off, so it counts as
            // usable.
            const bool usable =
                !entry.interactObject || (entry.interactObject->isInteractable && entry.interactObject != held);
            const bool shown = entry.taskTrigger && entry.taskTrigger->Object().IsActive();
            // A trigger filed under two of the wanted tags comes up twice, and the count keeps it
            // to a single marker.
            if (usable && shown && std::ranges::count(candidates, entry) == 0) candidates.push_back(entry);
        }
    }
    return candidates;
}

Ref<HintIndicator> HintProvider::TakeIndicator() {
    if (availableIndicators.empty()) {
        // A new marker passes through the pool like a used one. Spawning only when the pool is
        // empty means that Init runs once for each marker, and that markers are reused before more
        // are made.
        availableIndicators.push_back(Spawn(pfIndicator, {.parent = Object()}));
        availableIndicators.back()->Init({this, std::bind_front(&HintProvider::ReturnIndicator, this)});
    }
    const Ref<HintIndicator> indicator = availableIndicators.back();
    availableIndicators.pop_back();
    return indicator;
}

bool HintProvider::IsHintAvailable(const InteractionTags& tags) const {
    // Tells whether a tag has been filed, not whether a marker would show now: hidden or held
    // things count here, though FindCandidates leaves them out.
    return std::ranges::any_of(tags, [this](const auto& tag) { return objectByTag.contains(tag); });
}

void HintProvider::AddHintObject(const Ref<MiniTaskTrigger>& taskTrigger,
                                 const Ref<InteractableObject>& interactableObject) {
    for (const auto& tag : taskTrigger->arrTagInteraction)
        objectByTag[tag].push_back({interactableObject, taskTrigger});
}

void HintProvider::RemoveHintObject(const Ref<MiniTaskTrigger>& taskTrigger,
                                    const Ref<InteractableObject>& interactableObject) {
    // An empty object would equal that of each trigger without one, and the erase below would
    // remove them all from these tags.
    if (!interactableObject) return;
    for (const auto& tag : taskTrigger->arrTagInteraction) {
        if (!objectByTag.contains(tag)) continue;
        // Matches by object alone, so other triggers of the same object under these tags go as
        // well.
        std::erase_if(objectByTag[tag],
                      [&](const HintObject& entry) { return entry.interactObject == interactableObject; });
    }
}

void HintProvider::CleanUp() {
    // Each Return ends in ReturnIndicator, which erases from activeIndicators. Moving the list out
    // first keeps that erase from disturbing this loop.
    for (const Ref<HintIndicator>& indicator : std::exchange(activeIndicators, {})) {
        if (indicator) indicator->Return();
    }
}

// A copy, so that erasing it from the active ones cannot change what is erased.
void HintProvider::ReturnIndicator(Ref<HintIndicator> indicator) {  // NOLINT(performance-unnecessary-value-param)
    availableIndicators.push_back(indicator);
    indicator->Object().SetParent(Object());
    std::erase(activeIndicators, indicator);
}

}  // namespace fennick
