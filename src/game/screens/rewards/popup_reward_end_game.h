#pragma once

#include "base/enum.h"
#include "game/data/shop/data_rewards.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Image;
class Text;

/// Which buttons the item popup offers: a gift is claimed, perhaps doubled; a track reward needs a video.
NAMED_ENUM(TypeDialogReward, LUCKY_WHEEL, END_GAME);

/// Hands over one item, or its gold to a player who owns it already. Every claim moves the reward track on.
class PopupRewardEndGame : public UICanvas {
public:
    static void Describe(Schema<PopupRewardEndGame>& schema);

    void Init(const RewardEndGame& reward, TypeDialogReward type);
    void OnRewardedVideo(int x);
    /// The burst behind the item, once the popup has come in.
    void ActiveReward();
    static void SetupNextReward();

    const RewardEndGame& GetReward() const { return _reward; }

private:
    void OnFirstFrame() override;
    void OnClickBtnClose();
    void OnClickBtnVideo();
    void OnClickBtnX2();

    Ref<Image> imgIcon;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Button> btnClaim;
    Ref<Button> btnX2;
    Ref<Text> txtCoinReplace;
    Ref<SceneObject> objParentRewards;
    RewardEndGame _reward;
    /// The gold is doubled once an opening.
    bool isDoubled = false;
};

}  // namespace fennick
