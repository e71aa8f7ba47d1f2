#include "support/endurance_test.h"

namespace fennick {
namespace {

/// A quarter of an hour of the game's clock for each mode and save, which makes an hour in all.
constexpr float kAbuseSeconds = 900;

TEST_F(Endurance, TheHouseFromAFreshSaveSurvivesRoughPlay) { AbuseFrom(Mode::House, Progress::Fresh, kAbuseSeconds); }
TEST_F(Endurance, TheHouseFromAnAdvancedSaveSurvivesRoughPlay) {
    AbuseFrom(Mode::House, Progress::Advanced, kAbuseSeconds);
}
TEST_F(Endurance, AChaseFromAFreshSaveSurvivesRoughPlay) { AbuseFrom(Mode::Chase, Progress::Fresh, kAbuseSeconds); }
TEST_F(Endurance, AChaseFromAnAdvancedSaveSurvivesRoughPlay) {
    AbuseFrom(Mode::Chase, Progress::Advanced, kAbuseSeconds);
}

}  // namespace
}  // namespace fennick
