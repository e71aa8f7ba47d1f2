#include <gmock/gmock.h>

#include "game/house/minigames/curved_throwable_object.h"
#include "game/house/minigames/minigame_interactable.h"

namespace fennick {
namespace {

TEST(MinigameTime, RoundsToTheWholeSecondWithHalvesToTheEvenOne) {
    const std::vector<std::pair<float, std::string>> cases{
        {30, "0:30"},   {29.5f, "0:30"}, {28.5f, "0:28"}, {12.5f, "0:12"}, {65, "1:05"},
        {0.4f, "0:00"}, {0, "0:00"},     {-1, "0:00"},    {600, "10:00"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatMinigameTime(seconds), shown) << seconds;
}

TEST(ArcVelocity, LandsOnTheTargetAtTheThrowSpeedAlongTheLevel) {
    const Vec3 gravity{0, -20, 0};
    const Vec3 from{1, 2, -3};
    for (const Vec3& target : {Vec3(9, 2, -3), Vec3(1, 6, 5), Vec3(-12, -1, 4), Vec3(1.5f, 2, -3)}) {
        const Vec3 velocity = ArcVelocity(from, target, 35, gravity);
        EXPECT_NEAR(length(Flat(velocity)), 35, 1e-3f);
        const float time = length(Flat(target - from)) / 35;
        const Vec3 landing = from + velocity * time + 0.5f * gravity * time * time;
        EXPECT_LT(distance(landing, target), 1e-3f) << target.x << " " << target.y << " " << target.z;
    }
}

TEST(ArcVelocity, StraightUpOrDownIsAFiniteToss) {
    const Vec3 gravity{0, -20, 0};
    for (const float rise : {5.f, 0.f, -5.f}) {
        const Vec3 velocity = ArcVelocity({0, 2, 0}, {0, 2 + rise, 0}, 35, gravity);
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z)) << rise;
        EXPECT_EQ(Flat(velocity), kZero);
        // A toss up reaches the target's height at the top of its flight.
        if (rise > 0) {
            EXPECT_NEAR(velocity.y * velocity.y / (2 * 20), rise, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace fennick
