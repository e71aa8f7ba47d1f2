#pragma once

#include "engine/tween/tween.h"
#include "game/data/shop/data_lucky_wheel.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Element;
class Image;
class Text;
class Texture;

/// A slot of the wheel: its item, or the gold that it pays. It stays upright while the wheel turns.
class RewardLuckyWheel : public Component {
public:
    static void Describe(Schema<RewardLuckyWheel>& schema);

    void Init(const DataRewardLuckyWheel& data);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Image> iconReward;
    Ref<Text> txtNumberCoin;
    Ref<SceneObject> transIcon;
    Ref<SceneObject> tranNumberCoin;
};

/// An item that the spin bar grants once so many spins have been made.
class ItemFreeReward : public Component {
public:
    static void Describe(Schema<ItemFreeReward>& schema);

    void Init(const RewardEndGame& data);

private:
    void OnCreate() override;

    Ref<Image> icon;
    Ref<Text> txtNumberSpin;
    Ref<Image> imgBg;
    /// Granted, then still to come.
    std::vector<Ref<Texture>> listSprBg;
    float WidthBar = 737;
};

/// Eight slots, one free spin every 7 hours, and a bar of 20 spins with items along it.
class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr float TIME_ROTATE = 3.0f;
    static constexpr int kFreeSpinWaitSeconds = 25200;
    static constexpr int kBarSpins = 20;

    static void Describe(Schema<LuckyWheel>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    void Init();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo(int x);
    void OnBackPressed() override;
    /// The angle of a spin of five turns that ends on the slot; the spin itself takes its own way round.
    static Vec3 CalculateAngle(int indexPrize);
    /// The video spin's button looks the same whatever the day's count, so this has nothing to lay out.
    void SetLayoutBtnVideoSpin() {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetupTimeWaitFreeSpin();
    void SetupFreeRewards();
    /// Moves the marker and the fill to the spins made.
    void PlaceMarker();
    void ShowClock();
    Sequence WatchVideo();

    Ref<SceneObject> wheel;
    Ref<Button> btnFreeSpin;
    Ref<Button> btnVideoSpin;
    std::vector<Ref<RewardLuckyWheel>> listItemRewards;
    std::vector<Ref<ItemFreeReward>> listItemFreeSpin;
    Ref<Text> txtNumberWatchVideo;
    Ref<Element> rectPointNumberWatchVideoSpin;
    Ref<Image> imgBarProcessWatchVideo;
    Ref<SceneObject> txtFreeSpin;
    Ref<SceneObject> objClockFreeSpin;
    Ref<Text> txtClockFreeSpin;
    Ref<Text> txtNumberDaily;

    int slotWheel = 0;
    Vec3 angleTarget{};
    float WidthBar = 767;
    float totalTimeReset = 0;
    bool isCoutdown = false;
    float _time = 0;
    Tween spin;
};

}  // namespace fennick
