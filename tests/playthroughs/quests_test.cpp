#include "game/characters/actor/character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/doors/elevator_controller.h"
#include "game/world/quests/side_quest.h"
#include "game/world/quests/side_quest_manager.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

class QuestPlay;

/// One mission, played by touch in its level from a save that leads there, to the end that it names.
struct QuestCase {
    const char* name;
    int level;
    int round;
    LevelResult ending;
    void (*play)(QuestPlay&);
};

class QuestPlay : public ChaseTest {
public:
    void Begin(const QuestCase& quest) {
        SaveLevelRecord({.level = quest.level});
        StartPlaying(quest.round);
        // The first level of a run is always the same; the way home from the pause screen goes by the save.
        player.Tap("Hud/Pause");
        player.Tap("Panel/Home");
        WaitForLobby();
        Play();
        WaitFor("the mission", [] { return SideQuestManager::Instance->quests.at(0)->Object().IsActive(); });
        RunSeconds(2);
        Screenshot(fmt::format("quest_{}", quest.name));
    }

    /// Walks up to the lift's shutter, which rolls up and ends the level.
    void RideTheLift() {
        const Ref<ElevatorController> lift = ObjectAt("Lift")->Find<ElevatorController>();
        WaitFor("the lift to open to the player", [&] { return lift->CanOpen; });
        // Looking at the shutter from near by is what opens it, and the end of the level takes the controls away.
        const Vec3 doorstep = lift->GetPosition() + kForward * 2.5f;
        Steer().WalkTo(doorstep, 0.5f);
        try {
            Steer().Face(lift->GetPosition() + Vec3(0, 2, 1.1f));
        } catch (const Error&) {
            if (!lift->IsOpen) throw;
        }
        WaitFor(
            "the lift to open", [&] { return lift->IsOpen; }, 2);
    }

    /// Walks up to a prop and looks at it, which is all that an adult needs to break it.
    void Break(const std::string& path) {
        const Ref<BreakableObject> prop = ObjectAt(path)->FindInChildren<BreakableObject>();
        Steering steering = Steer();
        std::ignore = steering.Pursue([&] { return prop->GetPosition(); }, [&] { return prop->IsBroken(); }, 2.5f, 30);
        WaitFor(
            path + " to break", [&] { return prop->IsBroken(); }, 3);
    }
};

class Quests : public QuestPlay, public testing::WithParamInterface<QuestCase> {};

TEST_P(Quests, PlayToTheEnd) {
    Begin(GetParam());
    GetParam().play(*this);
    WaitFor("the end of the level", IsOver, 5);
    RunSeconds(1);
    Screenshot(fmt::format("quest_{}_end", GetParam().name));
    EXPECT_EQ(Level().Result, GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(, Quests,
                         testing::Values(QuestCase{"NoQuest", 2, ChaseTest::kFirstHiderRound, LevelResult::Win,
                                                   [](QuestPlay& play) { play.RideTheLift(); }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fennick
