/*
 * Watches the robot vacuum of level 1 drive by sampling its agent's speed in steps of 0.1 seconds.
 * A run of samples with speed zero is one rest, and the first moving sample after it closes the
 * rest and records the new destination.
 */
#include "game/household/vacuum/vacuum.h"
#include "support/family_test.h"

namespace fennick {
namespace {

using RobotVacuum = FamilyTest;

TEST_F(RobotVacuum, ItDrivesFromRoomToRoomWithASecondsRestAtEach) {
    constexpr float kStep = 0.1f;
    StartAtLevel(1);
    const Vacuum& vacuum = *At<Vacuum>("Pastimes/Stall/RobotVacuum");
    const NavAgent& agent = *vacuum.agent;
    // The lengths of its stops, and where it was heading each time that it set off.
    std::vector<float> rests;
    std::vector<Vec3> destinations;
    float resting = 0;
    // Stops at four rests or after 60 simulated seconds, so a vacuum that is stuck fails the
    // assertion below instead of looping on.
    for (float seconds = 0; seconds < 60 && rests.size() < 4; seconds += kStep) {
        RunSeconds(kStep);
        if (agent.speed == 0) {
            resting += kStep;
        } else if (resting > 0) {
            // The exchange stores the finished rest and zeroes the counter in one go, ready for
            // the next stop.
            rests.push_back(std::exchange(resting, 0.f));
            destinations.push_back(*const_cast<NavAgent&>(agent).GetDestination());
        }
    }
    ASSERT_GE(rests.size(), 3u) << "it hardly went anywhere";
    for (const float rest : rests) EXPECT_NEAR(rest, 1, 0.25f);
    EXPECT_EQ(agent.speed, vacuum.speed);
    for (size_t i = 1; i < destinations.size(); ++i) {
        EXPECT_GT(distance(destinations[i], destinations[i - 1]), 1) << "each stop leads somewhere new";
    }
}

}  // namespace
}  // namespace fennick
