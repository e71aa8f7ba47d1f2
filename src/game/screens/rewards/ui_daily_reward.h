#pragma once

#include "game/data/shop/data_lucky_wheel.h"
#include "game/screens/base/ui_canvas.h"
#include "game/screens/rewards/daily_reward_data.h"

namespace fennick {

class Button;
class Image;
class Text;
class Texture;

/// One day of the seven: claimed (state 1), today (2), or still to come (3).
class UIDailyRewardItem : public Component {
public:
    static void Describe(Schema<UIDailyRewardItem>& schema);

    void Init(int day, int state);
    void InitState(int state);
    void SetToNormalBackground();

    const DataRewardLuckyWheel& GetData() const { return data; }
    int GetCoinValue() const { return coinValue; }

private:
    Ref<Text> textDay;
    Ref<Text> textCoin;
    Ref<Image> imageBackground;
    Ref<Image> Icon;
    /// Covers a claimed day.
    Ref<SceneObject> coatingObject;
    Ref<SceneObject> glowObject;
    /// Today's, then the others'.
    std::vector<Ref<Texture>> spriteBackgrounds;
    DataRewardLuckyWheel data;
    int coinValue = 0;
};

/// A reward a day, for seven days in a row; a missed day is not lost.
class UIDailyReward : public UICanvas {
public:
    static void Describe(Schema<UIDailyReward>& schema);

    void Init();
    void OnClickFree();
    /// The double claim asks for a video, which this game does not show, so its button does nothing.
    void OnClickX2() {}
    void OnRewardX2(int x);
    void OnBackPressed() override;
    /// Either the two claim buttons or the way back.
    void CheckShowButton(bool state);
    void UpdateStateReward();

private:
    void OnCreate() override;
    UIDailyRewardItem& Today() const;

    std::vector<Ref<UIDailyRewardItem>> listDailyRewardItems;
    Ref<Button> buttonFree;
    Ref<Button> buttonX2;
    Ref<Button> buttonBack;
    int currentDayIndex = 1;
    DailyRewardData currentDailyRewardData;
};

}  // namespace fennick
