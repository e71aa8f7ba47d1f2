/*
 * Checks the cover that closes and opens over the screen, and how the chase level list treats an
 * index out of range. The cover tests load a small scene holding only the mask, and each callback
 * adds its letter to one string, which shows both the order and the number of calls.
 */
#include "game/house/mode/chase_level_data.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/mode/ui_loading_with_anim.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class TransitionMask : public GameTest {
protected:
    void SetUp() override {
        LoadYaml(
            "[{name: Cover, Canvas: {}, children: [{name: Mask, template: theme/iris, UiLoadingWithAnim: {maskIcon: "
            "Hole}}]}]");
        mask = UiLoadingWithAnim::Instance;
    }

    Callback Note(char letter) {
        return {mask, [this, letter] { calls += letter; }};
    }
    float GetHoleScale() { return ObjectAt("Cover/Mask/Hole")->GetLocalScale().x; }

    Ref<UiLoadingWithAnim> mask;
    std::string calls;
};

TEST_F(TransitionMask, OfTwoAnimationsTheLaterDecidesAndBothCallBack) {
    mask->Appear(Note('a'));
    RunSeconds(0.5f);
    EXPECT_NEAR(GetHoleScale(), 4, 0.3);
    mask->Disappear(Note('b'));
    RunSeconds(0.6f);
    EXPECT_EQ(calls, "a");
    EXPECT_GT(GetHoleScale(), 12);

    // The opening noted as b began 0.6 s ago and is still running. Both it and c finish within the
    // next 1.1 s, but only the later one may decide whether the cover stays.
    mask->Appear(Note('c'));
    RunSeconds(1.1f);
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(mask->Object().IsActive()) << "the opening that was overtaken hid the closed cover";
    EXPECT_EQ(GetHoleScale(), 0);

    mask->Disappear();
    RunSeconds(1.1f);
    EXPECT_FALSE(mask->Object().IsActive());
}

TEST_F(TransitionMask, ACallbackMayCloseItAgain) {
    mask->Disappear({mask, [this] { mask->Appear(Note('a')); }});
    // This is time for two animations of up to 1.1 s each. The opening must not hide the cover
    // after its callback has begun to close it.
    RunSeconds(2.2f);
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(mask->Object().IsActive());
}

using ChaseRecords = GameTest;

TEST_F(ChaseRecords, AnIndexOutsideTheListTakesTheNearerEnd) {
    const Ref<ChaseLevelData> data = Assets::Load<ChaseLevelData>("chase_levels");
    // An index of -3 gives the first level and 1000 the last, so neither reads outside the list.
    FennickGameManager::SetCurrentChaseLevel(-3);
    EXPECT_EQ(&data->GetCurrentLevel(), &data->levels.front());
    FennickGameManager::SetCurrentChaseLevel(1000);
    EXPECT_EQ(&data->GetCurrentLevel(), &data->levels.back());
}

}  // namespace
}  // namespace fennick
