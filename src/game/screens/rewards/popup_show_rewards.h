#pragma once

#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class DataRewardEndGame;
class Image;
class Text;
struct RewardEndGame;

/// The reward track: each showing is a step toward the current item, which is offered once its steps are made.
class PopupShowRewards : public UICanvas {
public:
    static void Describe(Schema<PopupShowRewards>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override { Show(false, true); }
    /// Counts the label on from what it shows.
    void SetPercentReward(int percent);
    Sequence IEWaitShowRewardEndGame(RewardEndGame reward);

private:
    void SetupRewardEndGame();

    Ref<Image> iconRewardBg;
    /// Fills as the steps are made.
    Ref<Image> iconReward;
    Ref<Image> imgProcessReward;
    Ref<Text> txtProcessReward;
    Ref<Text> txtCoinReward;
    Ref<DataRewardEndGame> dataRewards;
    int percentReward = 0;
    Tween tweenCoin;
    int tmpPercent = 0;
};

}  // namespace fennick
