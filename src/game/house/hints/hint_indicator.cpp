/*
 * Floats a marker over a task trigger and writes the player's distance on it. SetTo listens to the
 * trigger and to its object, if there is one, and whichever fires first calls Return. Return stops
 * listening, hides the marker and hands it to the action given to Init. In between, each frame
 * updates the size, the text and the position.
 */
#include "game/house/hints/hint_indicator.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/tasks/mini_task_trigger.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

CONTENT_TYPE(HintIndicator);

void HintIndicator::Describe(Schema<HintIndicator>& schema) {
    schema.Required("distanceDisplay", &HintIndicator::distanceDisplay);
}

void HintIndicator::SetTo(const HintProvider::HintObject& hintObject) {
    targetHintObject = hintObject;
    hintObject.taskTrigger->OnTaskComplete.Add(this, &HintIndicator::Return);
    if (hintObject.interactObject) hintObject.interactObject->onInteract.Add(this, &HintIndicator::Return);
    height = FindHeight();
    SetActive(true);
}

float HintIndicator::FindHeight() const {
    constexpr float kProbeLength = 5;
    constexpr float kClearance = 0.25f;
    constexpr float kDefaultHeight = 1;
    const SceneObject& target = targetHintObject.taskTrigger->Object();
    std::array<RayHit, 10> hits;
    const int count = Physics::CastRay({target.GetPosition() + kUp * kProbeLength, kDown}, kProbeLength, hits,
                                       {LayerMask::All(), Triggers::Ignore});
    // The ray starts 5 units above the trigger and points down. A hit counts only if the trigger's
    // object lies within the object that was hit, so other things overhead are passed over. A
    // surface 2 units above the trigger gives a height of 2.25.
    for (const RayHit& hit : std::span(hits).first(count)) {
        if (target.IsWithin(hit.Object())) return hit.point.y - target.GetPosition().y + kClearance;
    }
    return kDefaultHeight;
}

void HintIndicator::OnAfterFrame() {
    // The trigger may disappear while its marker is up, and the lines below need its position.
    if (!targetHintObject.taskTrigger) return Return();
    constexpr float kUnitsPerMetre = 6;
    const float metres =
        distance(GetPosition(), FennickLevelManager::Instance->GetPlayer()->GetPosition()) / kUnitsPerMetre;
    // It keeps about the same size on the screen, so it neither fills the view nor shrinks to a dot.
    Object().SetLocalScale(Vec3(std::clamp(metres, 0.15f, 5.f)));
    // Above one metre the distance is cut to whole metres, so 3.7 shows as "3m". Up to one metre
    // it is rounded to tenths, so 0.46 shows as "0.5m".
    const float shown = metres > 1 ? std::floor(metres) : static_cast<float>(RoundToInt(metres * 10)) / 10;
    // The text is formatted only when the shown number changes. lastDistance starts out empty, so
    // the first frame writes it too.
    if (std::exchange(lastDistance, shown) != shown) distanceDisplay->text = fmt::format("{:g}m", shown);
    Object().SetPosition(targetHintObject.taskTrigger->GetPosition() + kUp * height);
}

void HintIndicator::Return() {
    const auto& [interactObject, taskTrigger] = targetHintObject;
    // HintProvider hands the same marker out again, and a listener left on the old trigger could
    // take it down while it points at another.
    if (taskTrigger) taskTrigger->OnTaskComplete.Remove(this, &HintIndicator::Return);
    if (interactObject) interactObject->onInteract.Remove(this, &HintIndicator::Return);
    SetActive(false);
    returnAction(this);
}

}  // namespace fennick
