#pragma once

#include "game/shell/rules/rules_manager.h"

namespace fennick {

/// Hide and seek: the adults against those who hide. It reports how many of each are left.
class RulesDaddyBaby : public RulesManager {
public:
    void Init() override;
    bool IsAlly(const Ref<Character>& a, const Ref<Character>& b) const override;

    void UpdateCharacterCount();
    void OnStartgame();
    void OnEndgame() { isCountDown = false; }

    // The living, at the last count.
    int daddyCount = 0;
    int babyCount = 0;
    /// The time limit as play began.
    float currentTimeLeft = 0;
    bool isCountDown = false;
};

}  // namespace fennick
