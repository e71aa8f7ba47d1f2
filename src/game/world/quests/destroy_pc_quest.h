#pragma once

#include "game/world/quests/kill_all_quest.h"

namespace fennick {

class Image;

/// Break the computer before the bomb goes off. Each win makes the next bomb shorter.
class DestroyPCQuest : public KillAllQuest {
public:
    static void Describe(Schema<DestroyPCQuest>& schema);

    /// The bomb's length after so many wins; 0 is no bomb at all.
    static float GetBombSeconds(int wins);

    void Init() override;
    void CompleteQuest() override;

    float timeLeft = 0;
    float maxTime = 30;
    bool IsCountDown = false;
    bool IsHurry = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyBreakable();
    void ExtendTimeLeft();
    void Instance_OnRevive();
    void ShowCountdownColors();
    void Explode();
    static void BlowUp(Character& character);

    Ref<Text> missionCharacter;
    Ref<Text> countdownTxt;
    Ref<Image> countdownImage;
    Ref<SceneObject> PC;
    /// The bomb has gone off, until a revive winds it again.
    bool hasExploded = false;
    /// The stored count of wins grows once a level, however many more things break.
    bool isCounted = false;
};

}  // namespace fennick
