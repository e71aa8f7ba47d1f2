#pragma once

#include "game/world/quests/timed_quest.h"

namespace fennick {

/// The family levels' clock: hiders win by outlasting it, and seekers by catching them all first.
class KillQuest : public TimedQuest {
public:
    static void Describe(Schema<KillQuest>& schema);

    void Init() override;
    void CompleteQuest() override;
    void CheckEndgame(int babyCount, int daddyCount);
    void ExtendCountdownTime();
    Sequence ChangeText();

private:
    enum class Winners { Hiders, Seekers };

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Instance_OnRevive();
    void EndLevel(Winners winners);

    Ref<Text> timerTxt;
    /// The time ran out and the level was decided, until a revive.
    bool hasExpired = false;
};

}  // namespace fennick
