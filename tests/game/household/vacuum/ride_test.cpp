/*
 * Checks how a rider with a ZadeRideChecker takes the object under its ray as its parent and drops
 * it again when nothing registered is there. The fixture loads two registered rafts, one
 * unregistered board and a cat, and runs frames so that the cat already rides Red when a test
 * begins. Each test then moves the cat or a raft, lets the checker run for some frames, and reads
 * the result from the cat's parent.
 */
#include "game/household/vacuum/ridable.h"
#include "game/household/vacuum/zade_ride_checker.h"
#include "support/game_test.h"

namespace fennick {
namespace {

/// Two rafts side by side whose tops are at 0, a board that nobody registered above the second, and a rider.
constexpr char kRafts[] = R"(
- {name: Rides, RidableSystem: {ridables: [/Red, /Blue]}}
- {name: Red, layer: Ridable, at: [0, -0.5, 0], BoxCollider: {size: [2, 1, 2]}, Ridable: {collider: .}}
- {name: Blue, layer: Ridable, at: [2, -0.5, 0], BoxCollider: {size: [2, 1, 2]}, Ridable: {collider: .}}
- {name: Board, layer: Ridable, at: [2.5, 0.3, 0], BoxCollider: {size: [1, 0.2, 2], trigger: true}}
- {name: Cat, at: [0, 0.5, 0], ZadeRideChecker: {whatCanRide: [Ridable], raycastOrigin: Ray}, children: [{name: Ray}]}
)";

class Riding : public GameTest {
protected:
    void SetUp() override {
        LoadYaml(kRafts);
        cat = ObjectAt("Cat");
        checker = cat->Find<ZadeRideChecker>();
        RunFrames();
    }

    std::string Parent() const { return cat->GetParent() ? cat->GetParent()->name : ""; }

    void StandAt(Vec3 point) {
        cat->SetPosition(point);
        RunFrames();
    }

    Ref<SceneObject> cat;
    Ref<ZadeRideChecker> checker;
};

TEST_F(Riding, TheCatRidesWhatIsNearestUnderItAndGetsOffWhenNothingIs) {
    // SetUp has already put the cat on Red, so that first boarding comes before the listener is
    // added. The count therefore comes from the last step, where the cat returns to Red.
    int rides = 0;
    ObjectAt("Red")->Find<Ridable>()->onRide.Add(*cat, [&] { ++rides; });
    struct Step {
        Vec3 at;
        const char* parent;
    };
    // Red spans x from -1 to 1 and Blue from 1 to 3, so 1.6 lands on Blue. At 2.5 the board, whose
    // top is at 0.4, lies between the cat and Blue and hides it. The last two steps put the reach
    // between 0.99 and 1.01.
    for (const Step& step : {Step{{0, 0.5f, 0}, "Red"}, Step{{0.5f, 0.5f, 0}, "Red"}, Step{{1.6f, 0.5f, 0}, "Blue"},
                             Step{{2.5f, 0.5f, 0}, ""}, Step{{1.6f, 0.5f, 0}, "Blue"}, Step{{0, 1.01f, 0}, ""},
                             Step{{0, 0.99f, 0}, "Red"}}) {
        StandAt(step.at);
        EXPECT_EQ(Parent(), step.parent) << step.at.x << ", " << step.at.y;
        EXPECT_NEAR(cat->GetPosition().x, step.at.x, 1e-4f) << "the cat stays where it stands";
    }
    EXPECT_EQ(rides, 1) << "once for each time it got back on, and not again while it stays";
}

TEST_F(Riding, ARiderIsCarriedAlong) {
    StandAt({5, 0.5f, 5});
    ObjectAt("Red")->SetPosition({-3, -0.5f, 1});
    RunFrames();
    EXPECT_EQ(Parent(), "");
    StandAt({-3, 0.5f, 1});
    // No frame runs between this move and the check, so the cat is carried by being Red's child
    // and not by a later update.
    ObjectAt("Red")->SetPosition({-5, -0.5f, 1});
    EXPECT_NEAR(cat->GetPosition().x, -5, 1e-4f);
}

TEST_F(Riding, GettingOffGivesBackThePlaceTheRiderHungFrom) {
    // As under the stage of a film: what moves the cat there moves it relative to that.
    StandAt({5, 0.5f, 5});
    const Ref<SceneObject> stage = ObjectAt("Rides");
    stage->SetPosition({10, 0, 0});
    cat->SetParent(stage);
    StandAt({0, 0.5f, 0});
    ASSERT_EQ(Parent(), "Red");
    StandAt({5, 0.5f, 0});
    EXPECT_EQ(Parent(), "Rides");
    // The stage stands at x 10, so this checks that the cat keeps its place in the world while its
    // parent changes.
    EXPECT_NEAR(cat->GetPosition().x, 5, 1e-4f);
}

}  // namespace
}  // namespace fennick
