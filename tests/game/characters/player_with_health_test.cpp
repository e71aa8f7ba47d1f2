#include "game/characters/actor/player_with_health.h"
#include "engine/effects/particle_effect.h"
#include "engine/ui/image.h"
#include "game/characters/actor/health.h"
#include "game/characters/armoury_arena.h"
#include "game/weapons/arms/melee_weapon.h"

namespace fennick {
namespace {

using arena::kMiddle;

/// The hardy cat on the armoury's lawn, in the level's cast with all its lives: a second player, whom the bots take
/// for an enemy.
Ref<PlayerWithHealth> BringInTheHardyCat(Armoury& test) {
    test.LoadScene("test/hardy_cat");
    const Ref<PlayerWithHealth> cat = test.At<PlayerWithHealth>("HardyCat");
    cat->SetIsPlayer(true);
    cat->SetRole(Role::Cat);
    cat->Renew(true);
    // Seen from outside, as the bots see it.
    cat->SetPerspective(Perspective::ThirdPerson);
    ChaseTest::Level().characters.emplace_back(cat);
    return cat;
}

/// A bot with a bat, standing and swinging at whoever comes near.
Ref<Character> AddStriker(Vec3 offset, float yaw) {
    const Ref<Character> striker = arena::AddBot(Role::Bat, offset, yaw);
    arena::Arm<BatWeapon>(striker, "weapons/bat");
    arena::Drive(striker);
    striker->roleSpeed = 0;
    return striker;
}

TEST_F(Armoury, AHardyCatOutlivesFourKillsWithABarThatFallsAndComesBackWithARevive) {
    StartPlaying();
    RunSeconds(5.5f);
    arena::Enter(*this);
    const Ref<PlayerWithHealth> cat = BringInTheHardyCat(*this);
    const Ref<Image> bar = cat->Object().FindChild("Lives/Fill")->Find<Image>();
    const Ref<ParticleEffect> splash = cat->Object().FindChild("Splash")->Find<ParticleEffect>();
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    cat->SetCanMove(false);
    // Every blow after the first that empties its health is a kill.
    cat->GetHealth()->currentHealth = 1;

    auto hits = std::make_shared<int>(0);
    auto kills = std::make_shared<int>(0);
    cat->OnGetHit.Add(cat, [hits, cat](const Ref<PlayerWithHealth>& hit) {
        EXPECT_EQ(hit, cat);
        ++*hits;
    });
    Character::OnKill.Add(cat, [kills, cat](const Ref<Character>&, const Ref<Character>& victim) {
        if (victim == cat) ++*kills;
    });
    const Ref<Character> striker = AddStriker({0, 0, 6}, 180);
    // The bat shoves whom it hits, so the cat is stood before it again for each blow.
    const auto standBefore = [&] { cat->SetPosition(striker->GetPosition() + striker->Object().GetForward() * 2.5f); };

    for (int kill = 1; kill < cat->maxHealth; ++kill) {
        SCOPED_TRACE(kill);
        standBefore();
        WaitFor("a kill", [&] { return *kills == kill; });
        EXPECT_TRUE(cat->isAlive);
        EXPECT_TRUE(cat->CanDie());
        EXPECT_EQ(*hits, kill);
        EXPECT_EQ(cat->GetCurrentHealth(), cat->maxHealth - kill);
        EXPECT_FLOAT_EQ(bar->fillAmount, static_cast<float>(cat->maxHealth - kill) / cat->maxHealth);
        EXPECT_TRUE(splash->IsPlaying());
        // Away from the one who struck, along the ground.
        EXPECT_GT(dot(splash->Object().GetForward(), Flat(cat->GetPosition() - striker->GetPosition())), 0.99f);
        if (kill == 1) {
            // Seen from beside the lawn, out of the bat's reach.
            Me().SetPosition(kMiddle + Vec3(7, 0, 1));
            arena::FaceTowards(cat->GetPosition());
            RunFrames(2);
            Screenshot("hardy_cat_hit");
        }
    }
    standBefore();
    WaitFor("the last kill", [&] { return *kills == cat->maxHealth; });
    EXPECT_FALSE(cat->isAlive);
    EXPECT_EQ(*hits, cat->maxHealth);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
    striker->SetCanKill(false);
    RunSeconds(1);
    EXPECT_EQ(*kills, cat->maxHealth) << "a dead cat is not killed again";

    cat->Revive();
    EXPECT_TRUE(cat->isAlive);
    EXPECT_EQ(cat->GetCurrentHealth(), cat->maxHealth);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);

    // A kill without a killer, as a trap's, takes a life and throws nothing.
    splash->Stop();
    EXPECT_FALSE(cat->Die(nullptr));
    EXPECT_FALSE(splash->IsPlaying());
    EXPECT_EQ(cat->GetCurrentHealth(), cat->maxHealth - 1);
    cat->Renew(true);
    EXPECT_EQ(cat->GetCurrentHealth(), cat->maxHealth);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
}

}  // namespace
}  // namespace fennick
