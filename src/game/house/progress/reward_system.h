#pragma once

#include "engine/scene/component.h"

namespace fennick {

class D_TypeStat;

/// A reward of experience, cookies and training.
struct InfoReward {
    static void Describe(Schema<InfoReward>& schema);

    int expAmount = 0;
    int goldAmount = 0;
    bool isStatRewarded = false;
    Ref<D_TypeStat> typeStat;
    float expStatAmount = 0;
};

/// Pays rewards.
class RewardSystem : public Component {
public:
    static inline Ref<RewardSystem> Instance;

    void GrantReward(const InfoReward& infoReward);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
