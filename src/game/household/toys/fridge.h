#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class EatableObject;
class Text;

/// What the fridge can hold, and how often it is filled afresh.
class D_Fridge : public DataAsset {
public:
    static void Describe(Schema<D_Fridge>& schema);

    /// `amount` of the templates, freshly shuffled. The order in the asset changes with each call.
    std::vector<Ref<EatableObject>> GetFoodForFridge(int amount);
    float RefreshTime() const { return refreshTime; }

    float refreshTime = 300;
    std::vector<Ref<EatableObject>> ediblePrefabs;
};

/// Holds one snack on each of its shelves, a new choice every few minutes, with a countdown above it.
class Fridge : public Component {
public:
    static void Describe(Schema<Fridge>& schema);

    /// The fridge does nothing until this fills it.
    void Initialize();
    /// Clears away the snacks that nobody took, and fills every shelf anew.
    void Refresh();
    /// "Refresh in:" over the minutes and seconds left.
    static std::string FormatCountdown(float secondsLeft);

    std::vector<Ref<EatableObject>> arrEatables;

private:
    void OnFrame() override;
    void FillSlots();

    Ref<SceneObject> objRefreshTime;
    Ref<Text> txtRefreshTime;
    std::vector<Ref<SceneObject>> arrSlots;
    Ref<D_Fridge> dataFridge;
    float currentTimer = 0;
    bool isActive = false;
};

}  // namespace fennick
