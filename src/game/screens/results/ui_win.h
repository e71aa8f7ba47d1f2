#pragma once

#include <string_view>

#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class ForceBar;
class RewardTrackPreview;
class Text;

/// The win screen. It pays the level's gold once, plain or multiplied, and then leads back to the house.
class UiWin : public UICanvas {
public:
    static void Describe(Schema<UiWin>& schema);

    void Init(int gold);
    /// Pays by the bar. The content calls it when the bar has stopped.
    void OnRewardVideo(int x);
    Sequence IEShowInter();
    void ShowInter();
    /// Shows the next reward of the track, without moving towards it.
    void SetupRewardEndGame();
    void SetPercentReward(int percent);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void PayAndLeave(int gold, std::string_view reason, bool isShowInter);
    Sequence Celebrate();
    Sequence AskForRating();
    Sequence IEGoLobby(bool isShowInter);

    Ref<Button> btnCollectGold;
    Ref<Button> btnX3Coin;
    Ref<SceneObject> iconBtnX3CoinVideo;
    Ref<ForceBar> forceBar;
    Ref<Text> txtValue;
    Ref<Text> txtCoin;
    Ref<Text> txtCoinBonus;
    Ref<SceneObject> objFx;
    Ref<RewardTrackPreview> rewardPreview;
    int _gold = 0;
    int ratioBonus = 0;
    bool isPaid = false;
};

}  // namespace fennick
