/*
 * Fills each shelf of the fridge with a snack and does so again whenever the countdown runs out.
 * Initialize makes the first fill and sets the clock going, OnFrame counts and shows the time
 * left, and Refresh clears the old snacks before FillSlots spawns new ones. D_Fridge supplies the
 * templates and the interval.
 */
#include "game/household/toys/fridge.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/eatable_object.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

CONTENT_TYPE(D_Fridge);
CONTENT_TYPE(Fridge);

void D_Fridge::Describe(Schema<D_Fridge>& schema) {
    schema.Field("refreshTime", &D_Fridge::refreshTime);
    schema.Required("ediblePrefabs", &D_Fridge::ediblePrefabs);
}

// Shuffling and then taking the front means that no entry of the list is used twice in one fill:
// with 5 templates and 3 shelves, the first 3 after the shuffle are taken. Too few templates is an
// error and not a reason to repeat some.
std::vector<Ref<EatableObject>> D_Fridge::GetFoodForFridge(int amount) {
    if (amount > std::ssize(ediblePrefabs)) {
        throw Error("the fridge has {} shelves and only {} snacks to fill them", amount, ediblePrefabs.size());
    }
    ListUlti::Shuffle(ediblePrefabs);
    return {ediblePrefabs.begin(), ediblePrefabs.begin() + amount};
}

void Fridge::Describe(Schema<Fridge>& schema) {
    schema.Required("objRefreshTime", &Fridge::objRefreshTime);
    schema.Required("txtRefreshTime", &Fridge::txtRefreshTime);
    schema.Required("arrSlots", &Fridge::arrSlots);
    schema.Required("dataFridge", &Fridge::dataFridge);
    schema.Operation("Initialize", &Fridge::Initialize);
    schema.Operation("Refresh", &Fridge::Refresh);
}

void Fridge::Initialize() {
    FillSlots();
    isActive = true;
}

// foods, arrSlots and arrEatables run in step, so index i is the same shelf in each. The list is
// overwritten here, and snacks from the fill before are no longer tracked, including those the pet
// still holds.
void Fridge::FillSlots() {
    const std::vector<Ref<EatableObject>> foods = dataFridge->GetFoodForFridge(static_cast<int>(arrSlots.size()));
    arrEatables.assign(foods.size(), nullptr);
    for (size_t i = 0; i < arrSlots.size(); ++i) {
        const Ref<EatableObject> eatable =
            Spawn(foods[i], {.position = arrSlots[i]->GetPosition(), .rotation = kNoRotation});
        eatable->SetDigested(false);
        InteractManager::Instance->collideHandler->AddObject(eatable->naturalCollider, eatable);
        arrEatables[i] = eatable;
    }
}

void Fridge::OnFrame() {
    if (!isActive) {
        // The state is tested first so that the label is switched only when it has to change, not
        // in every frame.
        if (objRefreshTime->IsActiveSelf()) objRefreshTime->SetActive(false);
        return;
    }
    currentTimer += Time::GetDelta();
    if (!objRefreshTime->IsActiveSelf()) objRefreshTime->SetActive(true);
    // The text is written before the timer is tested, so in the last frame the time left can be
    // below zero. FormatCountdown shows that as 00:00.
    txtRefreshTime->text = FormatCountdown(dataFridge->RefreshTime() - currentTimer);
    if (currentTimer < dataFridge->RefreshTime()) return;
    currentTimer = 0;
    Refresh();
}

// Old snacks are switched off and not destroyed. This has to happen before FillSlots, which
// replaces the list they are found in. The timer is left alone, so a refresh called from elsewhere
// does not restart the countdown.
void Fridge::Refresh() {
    const InteractManager& interaction = *InteractManager::Instance;
    for (const Ref<EatableObject>& eatable : arrEatables) {
        if (!eatable || eatable->isDigested) continue;
        // A snack that the pet has picked up is its own now.
        if (interaction.rightHand.inHandObject == eatable.Get() ||
            interaction.interactHand.inHandObject == eatable.Get()) {
            continue;
        }
        eatable->SetActive(false);
    }
    FillSlots();
}

// Fractions are cut off and whole hours are left out: 65.7 seconds reads 01:05, and 3700 seconds
// reads 01:40.
std::string Fridge::FormatCountdown(float secondsLeft) {
    constexpr int kSecondsPerMinute = 60, kMinutesPerHour = 60;
    const int seconds = static_cast<int>(std::max(secondsLeft, 0.f));
    return fmt::format("Refresh in:\n{:02}:{:02}", seconds / kSecondsPerMinute % kMinutesPerHour,
                       seconds % kSecondsPerMinute);
}

}  // namespace fennick
