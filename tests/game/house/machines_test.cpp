#include "engine/animation/animator.h"
#include "game/characters/actor/character.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/wardrobe/zade_skin_changer.h"
#include "support/house_test.h"

namespace fennick {
namespace {

class HouseMachines : public HouseTest {
protected:
    HouseMachines() { SaveReturningPlayer(); }

    static ModelSwitcher& Switcher() { return *House().player->modelSwitcher; }
    static Ref<SceneObject> ClickerCat() { return Switcher().clickerModel; }
};

TEST_F(HouseMachines, TheClickerBodyTakesThePetsPlaceAndTheControlsGoWithIt) {
    StartAtHome();
    ModelSwitcher& switcher = Switcher();
    EXPECT_FALSE(ClickerCat()->IsActive());
    EXPECT_EQ(switcher.Model(), switcher.ingModel);

    switcher.UpdateClickerPosAndRot();
    switcher.SwitchModel(TypeModel::Clicker);
    EXPECT_TRUE(ClickerCat()->IsActive());
    EXPECT_FALSE(switcher.ingModel->IsActive());
    EXPECT_FALSE(ObjectAt("Controls")->IsActive());
    EXPECT_FALSE(Cat().CanMove());
    EXPECT_NEAR(glm::distance(ClickerCat()->GetPosition(), Cat().GetPosition()), 0, 1e-3f);

    switcher.PlayAnimClicker(TypeClickerAnim::Piano);
    switcher.UpdateAnimClickerSpd(1.5f);
    RunSeconds(0.5f);
    const Animator& animator = *switcher.clickerAnim;
    EXPECT_EQ(animator.GetState(), AnimatorKey("Clicker"));
    EXPECT_EQ(animator.GetFloat("clickerFactor"), 1);

    const Vec3 elsewhere = Cat().GetPosition() + Vec3(1, 0, 0);
    switcher.UpdateIngPosAndRot(elsewhere, Euler(0, 90, 0));
    switcher.SwitchModel(TypeModel::Ingame);
    RunSeconds(0.2f);
    EXPECT_FALSE(ClickerCat()->IsActive());
    EXPECT_TRUE(ObjectAt("Controls")->IsActive());
    EXPECT_TRUE(Cat().CanMove());
    EXPECT_NEAR(glm::distance(Cat().GetPosition(), elsewhere), 0, 0.1f);
}

TEST_F(HouseMachines, TheEquippedHatSitsOnBothBodiesAndOnlyOneAtATime) {
    constexpr int kCrown = 10;
    BriselDataManager::SetEquipCosmetic(TypeCosmetic::Hat, kCrown);
    StartAtHome();
    const auto worn = [this](const std::string& hat) {
        return ObjectAt("Player/Alive/Figure")->FindChild("**/Hats/" + hat)->IsActiveSelf() &&
               ClickerCat()->FindChild("**/Hats/" + hat)->IsActiveSelf();
    };
    EXPECT_TRUE(worn("Crown"));

    Switcher().SkinChanger()->ChangeSkin(TypeCosmetic::Hat, 1);
    EXPECT_TRUE(worn("Party"));
    EXPECT_FALSE(ClickerCat()->FindChild("**/Hats/Crown")->IsActiveSelf());
    Switcher().SkinChanger()->ChangeSkin(TypeCosmetic::Hat, 0);
    EXPECT_FALSE(ClickerCat()->FindChild("**/Hats/Party")->IsActiveSelf());
}

}  // namespace
}  // namespace fennick
