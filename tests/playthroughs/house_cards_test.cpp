/*
 * Checks how the game's cards and the house's popups share the screen: the one that opens first
 * holds the other back, and the house waits meanwhile. The fixture's constructor writes the save,
 * so it is in place before a test body starts the house. Its small helpers look the objects up
 * anew at each call and so give the state of that moment. One test opens a card in the middle of a
 * chase, the other crosses cards and popups in both orders and looks for the controls and the
 * energy drain to return after the last one closes.
 */
#include "game/characters/actor/character.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/progress/level_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/popup_stacker.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_prank_booster.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "support/family_test.h"
#include "support/prankster_test.h"

namespace fennick {
namespace {

/// The game's own cards, the welcome and the chase invitation, among the house's popups.
class HouseCards : public PranksterTest {
protected:
    HouseCards() {
        SaveReturningPlayer(2);
        BriselDataManager::SetShowRateGame();
    }

    // The name is a path below Ui, so "LevelUp" asks for Ui/LevelUp. This tells whether the object
    // is active, while player.Sees asks for a text on the screen.
    bool Shows(const std::string& screen) const { return ObjectAt("Ui/" + screen)->IsActive(); }
    bool HasControls() const { return ObjectAt("Controls")->IsActive(); }
    static float Energy() { return House().energySystem->currentEnergy; }
    static bool IsChased() { return House().roomManager->familyController->IsChasingPlayer(); }

    /// The house is still and waits for the player: nobody chases, the energy keeps and the controls are away.
    void ExpectHeld(float energyBefore) const {
        EXPECT_FALSE(IsChased());
        // The comparison is exact on purpose: even the smallest drain between the two readings
        // fails it.
        EXPECT_EQ(Energy(), energyBefore) << "the energy drains behind a card";
        EXPECT_FALSE(HasControls());
        EXPECT_FALSE(Cat().CanMove());
    }
};

TEST_F(HouseCards, NobodyCatchesTheCatBehindTheChaseCardAndTheHouseGoesOnWhenItCloses) {
    StartAtHome();
    AiController& mommy = *At<AiController>("Rooms/**/mommy");
    int catches = 0;
    // The counter is captured by reference and runs on through both cases, so a late catch from
    // the first would show up in the second.
    mommy.human->onCatch.Add(House(), [&] { ++catches; });

    struct Case {
        const char* name;
        float gap;
        /// Mommy has reached the cat and turns to catch it when the card is asked for.
        bool isTurning;
    };
    // The gap is laid along z from the cat at -9: 5 puts Mommy at -4, still walking, and 1.2 puts
    // her at -7.8, close enough to attack.
    for (const Case& chase : {Case{"on_the_way", 5, false}, Case{"turning", 1.2f, true}}) {
        SCOPED_TRACE(chase.name);
        WaitForControls(3);
        FamilyTest::PutCat({-16, 0, -9});
        FamilyTest::Stand(mommy, {-16, 0, -9 + chase.gap});
        // The target is set before the state, so that the chase begins with somebody to follow.
        mommy.SetChaseTarget(Cat().Object());
        mommy.human->ChangeState(HumanBehaviorState::Chase);
        if (chase.isTurning) {
            // The card has to open during the attack itself. If she does not get that far within
            // the limit, the case would prove nothing, so the test stops here.
            ASSERT_TRUE(RunUntil([&] { return mommy.human->IsInState(HumanBehaviorState::Attack); }, 3));
        } else {
            RunSeconds(0.3f);
        }
        player.Tap("Chase!");
        // Read after the tap, so that what drained on the way to the button does not count. From
        // here 6.6 seconds pass without any loss allowed.
        const float energy = Energy();
        RunSeconds(0.6f);
        Screenshot(std::string("house_card_chase_") + chase.name);
        RunSeconds(6);
        EXPECT_EQ(catches, 0) << "a catch behind the card";
        ExpectHeld(energy);
        EXPECT_TRUE(player.CanTouch("Invitation/Panel/Content/Go"));

        player.Tap("Invitation/Panel/Close");
        WaitForControls(1);
        EXPECT_TRUE(UiBrain::Instance->popupStacker->IsEmpty());
        // Two seconds of play must cost more than one unit, which shows that the drain runs again.
        // The chase, however, must not be taken up where the card broke it off.
        RunSeconds(2);
        EXPECT_LT(Energy(), energy - 1) << "the energy no longer drains";
        EXPECT_EQ(catches, 0);
        EXPECT_FALSE(IsChased());
    }
}

TEST_F(HouseCards, APopupThatAsksWhileACardShowsComesAfterItAndACardWaitsForAPopup) {
    StartAtHome();
    player.Tap("Chase!");
    RunSeconds(0.5f);
    // As a catch or a nap would ask for it.
    UiBrain::Instance->uiPrankBooster->Toggle(true);
    // The wait gives the popup time to appear if nothing held it back; an immediate check would
    // pass too easily.
    RunSeconds(1.7f);
    Screenshot("house_card_before_a_popup");
    EXPECT_FALSE(Shows("PrankBooster"));
    EXPECT_FALSE(player.Sees("Secret prank!"));
    EXPECT_TRUE(player.CanTouch("Invitation/Panel/Close"));

    player.Tap("Invitation/Panel/Close");
    ASSERT_TRUE(player.WaitToSee("Secret prank!", 2));
    RunSeconds(1.7f);
    Screenshot("house_card_then_a_popup");
    player.CheckLayout();
    EXPECT_FALSE(Shows("Invitation"));
    EXPECT_FALSE(HasControls()) << "the offer shows over the controls";
    // The flag is true while the energy drains, so the popup has to keep it false until it is
    // closed.
    EXPECT_FALSE(House().energySystem->isDeaccelerate);
    player.Tap("No thanks");
    WaitForControls(1);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);

    // A level up while the card is open waits for it, and the controls come back after both.
    player.Tap("Chase!");
    // The amount comes from the level system itself, so the test needs no number of its own to
    // bring about a level up.
    House().levelSystem->AddExp(static_cast<float>(LevelSystem::GetExpRequiredToLevelUp()));
    RunSeconds(1.7f);
    EXPECT_FALSE(Shows("LevelUp"));
    EXPECT_FALSE(player.Sees("LEVEL UP!"));
    player.Tap("Invitation/Panel/Close");
    ASSERT_TRUE(player.WaitToSee("LEVEL UP!", 2));
    EXPECT_FALSE(player.CanTouch("Invitation/Panel/Close"));
    EXPECT_FALSE(HasControls());
    player.Tap("Continue");
    WaitForControls(1);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);

    // The welcome, shown while a popup is open, waits for it to close.
    House().levelSystem->AddExp(static_cast<float>(LevelSystem::GetExpRequiredToLevelUp()));
    ASSERT_TRUE(player.WaitToSee("LEVEL UP!", 2));
    // Now the order is reversed: the level up is open first, and the welcome may show only after
    // Continue is tapped.
    UiBrain::Instance->uiTUt->SetActive(true);
    RunSeconds(1.7f);
    EXPECT_FALSE(player.Sees("Welcome home!"));
    player.Tap("Continue");
    ASSERT_TRUE(player.WaitToSee("Welcome home!", 2));
    RunSeconds(1.7f);
    Screenshot("house_card_after_a_popup");
    EXPECT_FALSE(HasControls());
    player.Tap("Introduction/Panel/Begin");
    WaitForControls(1);
    // An empty stack alone is not enough: the drain must also have been switched back on after two
    // screens in a row.
    EXPECT_TRUE(UiBrain::Instance->popupStacker->IsEmpty() && House().energySystem->isDeaccelerate);
}

}  // namespace
}  // namespace fennick
