#pragma once

#include "game/world/quests/timed_quest.h"

namespace fennick {

/// Every baby must be in a crib before the time is up.
class DaddyQuest : public TimedQuest {
public:
    static void Describe(Schema<DaddyQuest>& schema);
    DaddyQuest();

    void Init() override;
    void CompleteQuest() override;

    int grabbedCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void CaptureHandler();
    void CheckEndgame();
    void Instance_OnRevive();
    void ShowProgress();
    void Explode();

    Ref<Text> countdownTxt;
    /// The time has run out and the player has paid for it, until a revive.
    bool hasExpired = false;
};

}  // namespace fennick
