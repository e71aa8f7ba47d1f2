#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "support/house_test.h"

namespace fennick {
namespace {

/// A new player's first session, from an empty save. Each chapter goes on from the one before.
class FirstDay : public HouseTest {
protected:
    void MeetTheFamily() {
        StartInMenu();
        RunSeconds(1);
        Screenshot("house_start_menu");
        player.CheckLayout();
        EXPECT_FALSE(player.CanTouch("Jump"));

        player.Tap("StartMenu/Play");
        ASSERT_TRUE(player.WaitToSee("Our new kitten!"));
        RunSeconds(1.5f);
        Screenshot("house_intro_mommy");
        WaitFor("the greeting", [&] { return player.CanTouch("Say hello!"); });
        // Longer than the loop, which waits for as long as it takes.
        RunSeconds(10.5f);
        Screenshot("house_intro_greeting");
        player.CheckLayout();

        player.Tap("Say hello!");
        RunSeconds(1.05f);
        Screenshot("house_intro_slap");
        ASSERT_TRUE(player.WaitToSee("This is MY house now."));
        Screenshot("house_intro_kitten");
        EXPECT_TRUE(BriselDataManager::IsFirstTimePlay()) << "an intro that is cut short is shown again";

        WaitForControls();
        EXPECT_FALSE(BriselDataManager::IsFirstTimePlay());
        EXPECT_NEAR(House().energySystem->currentEnergy, D_EnergySystem::baseEnergy, 1);
        RunSeconds(0.5f);
        Screenshot("house_welcome");
        player.Tap("Introduction/Panel/Begin");
        RunSeconds(0.5f);
        Screenshot("house_first_look");
        player.CheckLayout();
    }

    void WalkAndLook() {
        const Vec3 start = Cat().GetPosition();
        player.Walk({0, 1}, 0.4f);
        EXPECT_GT(Cat().GetPosition().z - start.z, 2);
        EXPECT_FALSE(player.Sees("Drag to walk"));

        const Vec3 ceilingLamp{-16, 6, -8};
        SteerCat().WalkTo({-11, 0, -9});
        AimAt(ceilingLamp);
        const SceneObject& eye = Camera::GetMain()->Object();
        EXPECT_LT(Angle(eye.GetForward(), ceilingLamp - eye.GetPosition()), 5);
        AimAt({-20, 1.5f, -5});
        Screenshot("house_kid_room");
    }
};

TEST_F(FirstDay, FromTheSplashToAHouseFullOfMischief) {
    ASSERT_NO_FATAL_FAILURE(MeetTheFamily());
    ASSERT_NO_FATAL_FAILURE(WalkAndLook());
}

}  // namespace
}  // namespace fennick
