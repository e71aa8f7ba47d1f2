/*
 * Checks how weapon pickups are laid out, taken, brought back and removed, in a level being
 * played. Start builds a manager with a single spawner at the player's own position, so a test
 * that needs the spot free calls StepAside before it spawns anything. After that the tests drive
 * the manager directly or move characters onto the spot, and read the outcome from the manager's
 * list of pickups. Frames have to run between a move and its check, since pickups are taken as the
 * game advances.
 */
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/models/weapon_user.h"
#include "game/weapons/pickups/weapon_picker.h"
#include "game/weapons/pickups/weapon_picker_manager.h"
#include "game/weapons/pickups/weapon_picker_spawner.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

/// A seeker's round in the shipped level, with a second pickup manager whose roster the test writes.
class WeaponPickups : public ChaseTest {
public:
    // Both strings are pasted into the YAML as they are: roster is a whole list, while spawner is
    // one component entry without outer braces, because it lands inside the braces of Spot. The
    // respawn time of 2 seconds is what the waits in the tests are measured against.
    void Start(const std::string& roster, const std::string& spawner) {
        StartPlaying(kFirstSeekerRound);
        Me().SetCanKill(false);
        const Vec3 at = Me().GetPosition();
        LoadYaml(fmt::format(R"(
- name: Armoury
  WeaponPickerManager: {{timeRespawn: 2, roles: {}, weaponPickerSpawners: [Spot]}}
  children: [{{name: Spot, at: [{}, {}, {}], {}}}]
)",
                             roster, at.x, at.y, at.z, spawner));
        manager = At<WeaponPickerManager>("Armoury");
        spot = At<WeaponPickerSpawner>("Armoury/Spot");
    }

    /// To a dog's place, where no pickup is.
    void StepAside() {
        // The dog furthest from the spot is chosen, so the player ends up well clear of it. The
        // list of opponents must not be empty, as the maximum of an empty range is undefined.
        const auto range = [&](const Ref<Character>& dog) { return distance(dog->GetPosition(), spot->GetPosition()); };
        Me().SetPosition(std::ranges::max(GetOpponents(), {}, range)->GetPosition());
    }

    int Count(Role role) const {
        return static_cast<int>(std::ranges::count(manager->weaponPickers, role, &WeaponPicker::role));
    }

    Ref<WeaponPickerManager> manager;
    Ref<WeaponPickerSpawner> spot;
};

TEST_F(WeaponPickups, TheRosterIsLaidOutOnFreeSpotsWithNoLineDrawnTwice) {
    // The amounts do not translate directly into pickups per role: 1 and 6 are both expected to
    // give two.
    Start("[{role: Mommy, amount: 1}, {role: Police, amount: 6}]", "WeaponPickerRectangleSpawner: {size: [30, 0, 30]}");
    manager->Spawn();
    EXPECT_EQ(Count(Role::Mommy), 2);
    EXPECT_EQ(Count(Role::Police), 2);
    for (const Ref<WeaponPicker>& a : manager->weaponPickers) {
        EXPECT_EQ(&a->Object().GetScene(), &Level().Object().GetScene());
        for (const Ref<WeaponPicker>& b : manager->weaponPickers) {
            // A pickup is not compared with itself. Each pair is met in both orders, so the gap
            // has to exceed the radius of either pickup.
            EXPECT_TRUE(a == b || distance(a->GetPosition(), b->GetPosition()) > a->radius);
        }
    }
}

TEST_F(WeaponPickups, TheSearchStepsRoundWhatIsInTheWay) {
    Start("[]", "WeaponPickerCircleSpawner: {radius: 15}");
    // The player stands on the very point that is asked for, so the search has to move off it, by
    // more than 2, and still stay inside the circle of 15.
    const std::optional<Vec3> found = spot->GetUnoccupiedPosition(Me().GetPosition(), 1);
    ASSERT_TRUE(found);
    EXPECT_GT(distance(*found, Me().GetPosition()), 2);
    EXPECT_TRUE(spot->IsWithinRange(*found));

    spot->Object().SetPosition({500, 0, 500});
    EXPECT_FALSE(spot->Spawn()) << "there is no floor out there";
}

TEST_F(WeaponPickups, ThePlayerTakesTheRoleAndThePickupComesBack) {
    Start("[{role: Grandma, amount: 1}]", "WeaponPickerDirectSpawner: {maxAmount: 1}");
    // Five units behind the player, worked out from the facing at the start.
    const Vec3 back = Me().Object().GetForward() * -5.f;
    StepAside();
    manager->Spawn();
    ASSERT_EQ(Count(Role::Grandma), 1);
    GetOpponents().at(0)->SetPosition(spot->GetPosition());
    RunFrames(2);
    // Straight above the spot, so only the height of 3.5 keeps the player from the pickup.
    Me().SetPosition(spot->GetPosition() + kUp * 3.5f);
    RunFrames(2);
    EXPECT_EQ(Count(Role::Grandma), 1) << "taken by a bot, or from the floor above";
    Me().SetPosition(spot->GetPosition() + back);
    RunFrames(10);
    Screenshot("weapon_pickup");
    // The inactive dogs must still be listed as opponents, because StepAside below picks its place
    // from them.
    for (const Ref<Character>& dog : GetOpponents()) dog->SetActive(false);

    Me().SetPosition(spot->GetPosition());
    RunFrames(2);
    EXPECT_EQ(Me().role, Role::Grandma);
    EXPECT_EQ(Count(Role::Grandma), 0);
    // Standing on the spot would take the new pickup as soon as it appeared. The waits then
    // straddle the respawn time of 2 seconds: nothing yet after 1.8, and back after 2.2.
    StepAside();
    RunSeconds(1.8f);
    EXPECT_EQ(Count(Role::Grandma), 0);
    RunSeconds(0.4f);
    ASSERT_EQ(Count(Role::Grandma), 1);

    // With no spawner left, the respawn says so and ends.
    spot->maxAmount = 0;
    Me().SetPosition(spot->GetPosition());
    RunSeconds(2.5f);
    EXPECT_EQ(Count(Role::Grandma), 0);
    EXPECT_EQ(CountLogged("Cannot find any spawners that can spawn!"), 1);
}

TEST_F(WeaponPickups, ADroppedModelSitsOnItsPickupWhichLeavesTheListWithIt) {
    Start("[{role: Police, amount: 1}, {role: Cat, amount: 1}]", "WeaponPickerDirectSpawner: {}");
    StepAside();
    // Prepares the roles without laying out any pickups, so the list stays empty until
    // SpawnWeaponPicker is called.
    manager->SetupWeaponPerRole();
    const Ref<WeaponUser> model = Me().skinChanger->weapon;
    manager->SpawnWeaponPicker(Role::Sister, model, spot->GetPosition());
    EXPECT_THAT(manager->weaponPickers, testing::IsEmpty()) << "that role is not on the roster";

    // Cat is on the roster but comes without a model here, so the pickup is cleaned up again and
    // the spawner's count must return to zero.
    manager->SpawnWeaponPicker(Role::Cat);
    EXPECT_EQ(CountLogged("Empty model. Going to clean up"), 1);
    EXPECT_THAT(manager->weaponPickers, testing::IsEmpty());
    EXPECT_EQ(spot->spawnedAmount, 0);

    manager->SpawnWeaponPicker(Role::Police, model, spot->GetPosition());
    const Ref<WeaponPicker> picker = manager->weaponPickers.at(0);
    EXPECT_LT(distance(model->GetPosition(), picker->sphere->GetPosition()), 0.001f);
    // Switching off the model must take the pickup with it: after two frames the reference is
    // empty and the list no longer holds it.
    model->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(picker);
    EXPECT_THAT(manager->weaponPickers, testing::IsEmpty());

    // With a single spawner, moving the index has to come back to the same one.
    manager->MoveSpawnerIndex(0, 1);
    EXPECT_EQ(manager->GetSpawner(), spot);
}

}  // namespace
}  // namespace fennick
