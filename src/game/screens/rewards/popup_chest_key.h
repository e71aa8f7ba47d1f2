#pragma once

#include "game/data/shop/data_rewards.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Image;
class PopupChestKey;
class Text;

/// A chest that a key opens: gold, or once an opening, after a video, the reward track's item.
class ItemChest : public Component {
public:
    static void Describe(Schema<ItemChest>& schema);

    void Init(PopupChestKey& popup, const RewardEndGame& reward);
    void OnClickBtnChest();

private:
    void OnFirstFrame() override;

    Ref<Button> btnChest;
    Ref<Image> imgIconReward;
    Ref<SceneObject> objRewardCoin;
    Ref<Text> txtAmountCoin;
    Ref<SceneObject> objLight;
    Ref<PopupChestKey> popupChestKey;
    RewardEndGame _reward;
};

/// A row of chests, one for each key that the player has brought back. Closing it forfeits the keys that are left.
class PopupChestKey : public UICanvas {
public:
    static void Describe(Schema<PopupChestKey>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void Init(const RewardEndGame& prize);
    void SetLayoutKey();
    void OnClickBtnVideo();
    /// Three more keys, and the prize within reach. No video is ever shown, so nothing calls it.
    void OnRewardedVideo(int x);
    void OnClickBtnClose();
    void OnClickBtnDone();

    int NumberWatchVideo = 0;
    bool IsOpenPrize = false;

private:
    void OnCreate() override;
    void ShowClose(const char* label);

    std::vector<Ref<SceneObject>> listObjKeys;
    std::vector<Ref<ItemChest>> listChest;
    Ref<Image> imgIconReward;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Button> btnDone;
    Ref<Text> txtClose;
    RewardEndGame reward;
};

}  // namespace fennick
