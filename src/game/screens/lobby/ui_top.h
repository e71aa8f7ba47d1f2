#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

class Element;
class Image;
class Text;

/// The bar of gold and keys, which follows the save.
class UiTop : public Component {
public:
    static void Describe(Schema<UiTop>& schema);

    void UpdateUiGold(TypeItem type);
    void UpdateUIHaveAnim(TypeItem type);
    /// With `isAni` the row drops into view for a moment.
    void UpdateLayoutKey(bool isAni);
    /// Counts up, or down, from what is shown.
    void SetTextCoin(int coin);
    void PlayAnimationScale(const Ref<SceneObject>& transform);

private:
    void OnFirstFrame() override;
    void ShowCoin(int coin);
    Tween SlideKeys(float y) const;

    Ref<Text> txtGold;
    Ref<SceneObject> transCoin;
    std::vector<Ref<Image>> listImgKeys;
    Ref<Element> objKey;
    Tween tweenCoin;
    Tween tweenKey;
    /// What the label shows.
    int tmpCoin = 0;
};

}  // namespace fennick
