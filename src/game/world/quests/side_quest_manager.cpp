/*
 * Starts the first quest in the list and slides its panel into place. DelayInit leads to Init
 * after a second; Init records the quest, starts it and then animates its panel. Instance gives
 * shared access to the manager, and Hide and Show act on whichever quest is current.
 */
#include "game/world/quests/side_quest_manager.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/mask.h"
#include "game/shell/records/player_data_manager.h"
#include "game/world/quests/side_quest.h"

namespace fennick {

CONTENT_TYPE(SideQuestManager);

void SideQuestManager::Describe(Schema<SideQuestManager>& schema) {
    schema.Required("quests", &SideQuestManager::quests);
    schema.Required("beginTween", &SideQuestManager::beginTween);
    schema.Required("endTween", &SideQuestManager::endTween);
    schema.Field("rectMask", &SideQuestManager::rectMask);
    schema.AfterLoad(&SideQuestManager::CheckContent);
}

void SideQuestManager::CheckContent() const {
    // Init, Hide and Show index the list directly, so an empty one is refused at load.
    if (quests.empty()) throw Error("a level needs a quest, if only a NoQuest");
    for (const Ref<SideQuest>& quest : quests) {
        if (quest->Object().IsActiveSelf()) throw Error("the quest panel {} must start hidden", quest->Object().name);
    }
}

void SideQuestManager::OnCreate() {
    if (Instance) {
        // The first manager keeps the place, and a later one destroys its own object.
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void SideQuestManager::DelayInit() { Run(InitAfterDelay()); }

Sequence SideQuestManager::InitAfterDelay() {
    constexpr float kDelaySeconds = 1;
    co_await Seconds(kDelaySeconds);
    Init();
}

void SideQuestManager::Init() {
    currentQuest = 0;
    // Saved before the quest starts, because a NoQuest completes within Init and clears the
    // record; the other way round it would stay saved.
    PlayerDataManager::Instance->SaveLastQuest(currentQuest);
    quests[currentQuest]->Init();
    UIQuestAnimation();
}

int SideQuestManager::GetExcludeQuest() {
    constexpr float kChanceOfSecond = 0.09f;
    constexpr float kChanceOfLater = 0.16f;
    constexpr int kQuestCount = 7;
    const float draw = Random::Value();
    // A draw of 0.05 gives 1, 0.2 falls below the sum of 0.25 and picks from 2 up, and 0.6 gives
    // 0.
    if (draw < kChanceOfSecond) return 1;
    return draw < kChanceOfSecond + kChanceOfLater ? Random::Range(2, kQuestCount) : 0;
}

void SideQuestManager::UIQuestAnimation() {
    constexpr float kWaitSeconds = 1;
    constexpr float kSlideSeconds = 1;
    SceneObject& panel = quests[currentQuest]->Object();
    // The panel jumps to the start at once and arrives two seconds later, after one of waiting and
    // one of sliding.
    panel.SetPosition(beginTween->GetPosition());
    Tweens::Move(panel, endTween->GetPosition(), kSlideSeconds).SetDelay(kWaitSeconds);
}

void SideQuestManager::Hide() { quests[currentQuest]->SetActive(false); }

void SideQuestManager::Show() { quests[currentQuest]->SetActive(true); }

}  // namespace fennick
