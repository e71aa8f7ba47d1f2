#include "support/endurance_test.h"

#include "support/start_up.h"

namespace fennick {
namespace {

/// A quarter of an hour of game time for each mode and save, which makes an hour in all.
constexpr float kAbuseSeconds = 900;
constexpr int kSeeds = 3;

class Endurance : public EnduranceTest {
protected:
    /// From the splash, with the first consent answered, so that the rest is up to luck. Each seed has a save of its
    /// own, and gives the game its luck too; FENNICK_SEED picks other seeds.
    void AbuseFrom(Mode mode, Progress progress) {
        const std::filesystem::path root = options.dataFolder;
        const std::uint32_t firstSeed = options.seed.value_or(1) * kSeeds;
        for (std::uint32_t seed = firstSeed; seed < firstSeed + kSeeds; ++seed) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            options.dataFolder = root / fmt::format("seed-{}", seed);
            options.seed = seed;
            Restart();
            PrepareSave(mode, progress);
            StartPastSplash(*this);
            Abuse(seed, kAbuseSeconds / kSeeds * GetTimeShare());
            if (HasFailure()) break;
        }
        options.dataFolder = root;
    }
};

TEST_F(Endurance, TheHouseFromAFreshSaveSurvivesRoughPlay) { AbuseFrom(Mode::House, Progress::Fresh); }
TEST_F(Endurance, TheHouseFromAnAdvancedSaveSurvivesRoughPlay) { AbuseFrom(Mode::House, Progress::Advanced); }
TEST_F(Endurance, AChaseFromAFreshSaveSurvivesRoughPlay) { AbuseFrom(Mode::Chase, Progress::Fresh); }
TEST_F(Endurance, AChaseFromAnAdvancedSaveSurvivesRoughPlay) { AbuseFrom(Mode::Chase, Progress::Advanced); }

}  // namespace
}  // namespace fennick
