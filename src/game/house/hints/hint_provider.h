#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/house/tasks/task.h"

namespace fennick {

class HintIndicator;
class InteractableObject;
class MiniTaskTrigger;

/// Knows every task trigger of the house, and floats markers over the nearest ones that would help.
class HintProvider : public Component {
public:
    /// A trigger, with the thing that the pet would use to fire it, if there is one.
    struct HintObject {
        bool operator==(const HintObject&) const = default;

        Ref<InteractableObject> interactObject;
        Ref<MiniTaskTrigger> taskTrigger;
    };

    static void Describe(Schema<HintProvider>& schema);

    void ShowHint(const InteractionTags& tags, int amount);
    bool IsHintAvailable(const InteractionTags& tags) const;
    /// For triggers that are made at run time.
    void AddHintObject(const Ref<MiniTaskTrigger>& taskTrigger, const Ref<InteractableObject>& interactableObject);
    void RemoveHintObject(const Ref<MiniTaskTrigger>& taskTrigger, const Ref<InteractableObject>& interactableObject);
    /// Takes down every marker.
    void CleanUp();
    void ReturnIndicator(Ref<HintIndicator> indicator);
    /// Lists the triggers that are in the scene, hidden ones too. Creation runs it.
    void GetHintObject();

    std::vector<Ref<HintIndicator>> activeIndicators;

private:
    void OnCreate() override { GetHintObject(); }
    void OnFirstFrame() override;

    std::vector<HintObject> FindCandidates(const InteractionTags& tags) const;
    Ref<HintIndicator> TakeIndicator();

    Ref<HintIndicator> pfIndicator;
    std::vector<HintObject> hintObjects;
    std::map<Ref<D_TagInteraction>, std::vector<HintObject>> objectByTag;
    std::vector<Ref<HintIndicator>> availableIndicators;
};

}  // namespace fennick
