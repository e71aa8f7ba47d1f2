#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class DataRewardEndGame;
class Image;
class Text;
struct RewardEndGame;

/// Pictures the reward that the player is working towards, and how much of it has been earned.
class RewardTrackPreview : public Component {
public:
    static void Describe(Schema<RewardTrackPreview>& schema);

    /// Shows the track's current entry, and returns it. A track that has run out starts again.
    const RewardEndGame& ShowCurrentReward();
    /// Counts on from what is shown.
    void SetPercentReward(int percent);

private:
    void ShowPercent(int percent);

    Ref<DataRewardEndGame> dataRewards;
    Ref<Image> iconReward;
    Ref<Image> iconRewardBg;
    /// The gold that stands in for an item that is owned already.
    Ref<Text> txtCoinReward;
    Ref<Text> txtProcessReward;
    Tween tweenCoin;
    /// What the label shows.
    int tmpPercent = 0;
};

}  // namespace fennick
