#include "engine/scene/scenes.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/world/breakables/breakable_object.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/doors/elevator_controller.h"
#include "game/world/quests/crib_controller.h"
#include "game/world/quests/side_quest.h"
#include "game/world/quests/side_quest_manager.h"
#include "platform/preferences.h"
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
    /// Wins that a save remembers, which make the computer's bomb shorter.
    int computerWins = 0;
    /// The player catches nobody: a catch would take away a bot that the row means to kill.
    bool holdBack = false;
};

/// A row is named by its name alone, in test names and in failures alike.
void PrintTo(const QuestCase& row, std::ostream* out) { *out << row.name; }

class QuestPlay : public ChaseTest {
public:
    void Begin(const QuestCase& quest) {
        SaveLevelRecord({.level = quest.level});
        Preferences::SetInt("DestroyPC", quest.computerWins);
        StartPlaying(quest.round);
        // The first level of a run is always the same; the way home from the pause screen goes by the save.
        QuitToLobby();
        Play();
        if (quest.holdBack) Me().SetCanKill(false);
        WaitFor("the mission", [] { return SideQuestManager::Instance->quests.at(0)->Object().IsActive(); });
        // The panel drops in a second later, and takes another to come to rest.
        RunSeconds(2);
        Screenshot(fmt::format("quest_{}", quest.name));
    }

    /// Walks up to the lift's shutter, which rolls up and ends the level.
    void RideTheLift() {
        const auto entries = Scenes::FindAll<ElevatorController>();
        // The player's own way in stands open from the start; the other waits for the mission.
        const auto entry = std::ranges::find_if(entries, [](const auto& lift) { return !lift->IsOpen; });
        if (entry == entries.end()) throw Error("the level has no shut lift");
        const Ref<ElevatorController> lift = *entry;
        WaitFor("the lift to open to the player", [&] { return lift->CanOpen; });
        // Looking at the shutter from near by is what opens it, and the end of the level takes the controls away.
        const Vec3 doorstep = lift->GetPosition() + kForward * 2.5f;
        const auto isOpen = [&] { return lift->IsOpen; };
        try {
            std::ignore = Steer().Pursue([&] { return doorstep; }, isOpen, 0.5f, 40);
            if (!isOpen()) Steer().Face(lift->GetPosition() + Vec3(0, 2, 1.1f));
        } catch (const Error&) {
            if (!isOpen()) throw;
        }
        WaitFor(
            "the lift to open", [&] { return lift->IsOpen; }, 2);
    }

    /// Lets the clock run, as a player who has given up would.
    void WaitItOut(float seconds) { WaitFor("the level to end on its own", IsOver, seconds); }

    /// Past the half minute in which a goal met sends the player round the map first.
    void TakeYourTime() { RunSeconds(31); }

    /// Walks up to a goal, and steps aside, one way and then the other, when something that the way does not know of
    /// stands across it, as a door left open does.
    bool WalkRound(Steering& steering, const std::function<Vec3()>& goal, const std::function<bool()>& done) {
        constexpr float kStuckSeconds = 1.5f;
        constexpr float kLeastProgress = 0.3f;
        for (int attempt = 0; attempt < 8 && !done() && !IsOver(); ++attempt) {
            Vec3 from = Me().GetPosition();
            float since = Time::GetRealTime();
            const auto isStuck = [&] {
                if (distance(Me().GetPosition(), from) > kLeastProgress) {
                    from = Me().GetPosition();
                    since = Time::GetRealTime();
                }
                return Time::GetRealTime() - since > kStuckSeconds;
            };
            if (steering.Pursue(
                    goal, [&] { return done() || isStuck(); }, 0.3f, 40) &&
                done())
                return true;
            if (done() || IsOver()) break;
            // Back off a step and sidle, a little further each time and on alternate sides.
            const float side = attempt % 2 == 0 ? 1.f : -1.f;
            player.PushJoystick({side, -0.5f});
            RunSeconds(0.4f + 0.2f * attempt);
            player.ReleaseJoystick();
        }
        return done();
    }

    /// Walks onto every pickup of a kind that lies in the level, nearest first.
    void CollectEvery(CollectibleType type) {
        Steering steering = Steer();
        const auto isLeft = [type](const Ref<Collectible>& pickup) {
            return pickup && pickup->IsAlive() && pickup->parameter->IsCollectibleType(type);
        };
        while (!IsOver()) {
            std::vector<Ref<Collectible>> left = Level().collectibles;
            std::erase_if(left, [&](const auto& pickup) { return !isLeft(pickup); });
            if (left.empty()) return;
            const Ref<Collectible> next = std::ranges::min(
                left, {}, [&](const auto& pickup) { return steering.GetWalkingDistance(pickup->GetPosition()); });
            bool reached = false;
            try {
                reached = WalkRound(
                    steering, [&] { return next->GetPosition(); }, [&] { return !isLeft(next); });
            } catch (const Error&) {
                // Another way of ending the level may take the joystick away under the thumb.
                if (!IsOver()) throw;
            }
            if (!reached && !IsOver()) {
                Screenshot("quest_pickup_missed");
                throw Error("could not pick up the {} at {} {} {}", ToString(type), next->GetPosition().x,
                            next->GetPosition().y, next->GetPosition().z);
            }
        }
    }

    /// Catches each baby near its crib and carries it in before it is put down.
    /// Carries each baby to the nearest crib. The paws catch whoever is in front of them, so the baby carried is the
    /// one caught, which need not be the one chased; anyone else caught is held until it is put down.
    void CribTheBabies() {
        Steering steering = Steer();
        const auto isFree = [](const Ref<Character>& baby) {
            return baby && baby->role == Role::Baby && baby->isAlive && baby->CanDie();
        };
        const auto held = [] {
            for (const Ref<Character>& other : Level().characters)
                if (other && other.Get() != &Me() && other->Object().IsWithin(Me().Object())) return other;
            return Ref<Character>{};
        };
        while (!IsOver()) {
            std::vector<Ref<Character>> free = Level().characters;
            std::erase_if(free, [&](const auto& baby) { return !isFree(baby); });
            // The cradling mission ends the level a moment after the last baby is seated.
            if (free.empty() && !held() && !RunUntil(IsOver, 1)) {
                Screenshot("quest_no_baby_left");
                throw Error("no baby is left to carry, and the mission is not done");
            }
            if (free.empty() && !held()) return;
            if (!held()) {
                const Ref<Character> chased = std::ranges::min(
                    free, {}, [&](const auto& other) { return steering.GetWalkingDistance(other->GetPosition()); });
                std::ignore = steering.Pursue([&] { return chased->GetPosition(); },
                                              [&] { return !isFree(chased) || held(); }, 2, 20);
            }
            const Ref<Character> baby = held();
            if (!baby || baby->role != Role::Baby) {
                // Nobody, or not a baby: the hands are free again once it is put down.
                std::ignore = RunUntil([&] { return !held() || IsOver(); }, 10);
                continue;
            }
            const auto isSeated = [&] { return baby->Object().FindInParents<CribController>(); };
            const Ref<CribController> crib =
                std::ranges::min(Scenes::FindAll<CribController>(), {},
                                 [&](const auto& c) { return distance(c->GetPosition(), Me().GetPosition()); });
            std::ignore =
                steering.Pursue([&] { return crib->GetPosition(); }, [&] { return isSeated() || IsOver(); }, 1.5f, 4);
            if (!isSeated() && !IsOver()) throw Error("a baby was put down short of its crib");
        }
    }

    /// Walks up to a prop and looks at it, which is all that an adult needs to break it.
    void Break(const std::string& path) {
        const Ref<BreakableObject> prop = ObjectAt(path)->FindInChildren<BreakableObject>();
        if (prop->IsBroken()) throw Error("{} was broken before the player came", path);
        Steering steering = Steer();
        std::ignore = steering.Pursue([&] { return prop->GetPosition(); }, [&] { return prop->IsBroken(); }, 2.5f, 30);
        WaitFor(
            path + " to break", [&] { return prop->IsBroken(); }, 3);
        RunSeconds(0.5f);
        Screenshot("quest_broken");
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

constexpr int kHider = ChaseTest::kFirstHiderRound;
constexpr int kSeeker = ChaseTest::kFirstSeekerRound;
constexpr LevelResult kWin = LevelResult::Win;
constexpr LevelResult kLose = LevelResult::Lose;

INSTANTIATE_TEST_SUITE_P(
    , Quests,
    testing::Values(
        QuestCase{"NoQuest", 2, kHider, kWin, [](QuestPlay& play) { play.RideTheLift(); }},
        QuestCase{"KillQuest", 3, kSeeker, kWin, [](QuestPlay& play) { play.CatchEveryone(); }},
        QuestCase{"KillQuestOutOfTime", 3, kSeeker, kLose, [](QuestPlay& play) { play.WaitItOut(100); }},
        QuestCase{"DaddyQuest", 4, kSeeker, kWin, [](QuestPlay& play) { play.CribTheBabies(); }},
        QuestCase{"DaddyQuestOutOfTime", 4, kSeeker, kLose, [](QuestPlay& play) { play.WaitItOut(70); }},
        QuestCase{"CraddleQuest", 5, kSeeker, kWin, [](QuestPlay& play) { play.CribTheBabies(); }},
        QuestCase{"DestroyPCQuest", 6, kSeeker, kWin,
                  [](QuestPlay& play) {
                      play.TakeYourTime();
                      play.Break("Props/Computer");
                  }},
        QuestCase{"DestroyPCQuestThenClearTheMap", 6, kSeeker, kWin,
                  [](QuestPlay& play) {
                      play.Break("Props/Computer");
                      ASSERT_TRUE(play.player.WaitToSee(SideQuest::kClearTheMap, 2));
                      play.CatchEveryone();
                  }},
        QuestCase{"DestroyPCQuestBombGoesOff", 6, kSeeker, kLose, [](QuestPlay& play) { play.WaitItOut(70); }, 5},
        QuestCase{"DestroyPlantQuest", 7, kSeeker, kWin,
                  [](QuestPlay& play) {
                      for (const char* plant : {"Props/PlantWindow", "Props/PlantNorth", "Props/PlantEast"})
                          play.Break(plant);
                      play.RideTheLift();
                  }},
        QuestCase{"DestroyToiletQuest", 8, kSeeker, kWin,
                  [](QuestPlay& play) {
                      play.TakeYourTime();
                      play.Break("Props/Safe");
                  }},
        QuestCase{"BabyFindQuest", 9, kHider, kWin,
                  [](QuestPlay& play) {
                      play.CollectEvery(CollectibleType::Key);
                      play.RideTheLift();
                  }},
        QuestCase{"FindQuest", 10, kSeeker, kWin,
                  [](QuestPlay& play) {
                      play.TakeYourTime();
                      play.CollectEvery(CollectibleType::Key);
                  }},
        QuestCase{"SaveBabyQuest", 11, kSeeker, kWin,
                  [](QuestPlay& play) {
                      play.CollectEvery(CollectibleType::Key);
                      play.RideTheLift();
                  }},
        // The one weapon in play captures, so no play reaches a kill; here the player's kills are made for it.
        QuestCase{"TerroistQuestInAFixture", 12, kSeeker, kWin,
                  [](QuestPlay& play) {
                      ASSERT_TRUE(play.player.WaitToSee("KILL ALL TERRORISTS IN THE OFFICE 0/3", 1));
                      for (const Ref<Character>& bot : ChaseTest::GetOpponents()) ChaseTest::Me().Kill(bot);
                  },
                  0, true},
        QuestCase{"CollectQuest", 13, kSeeker, kWin,
                  [](QuestPlay& play) { play.CollectEvery(CollectibleType::CollectQuest); }},
        QuestCase{"LetterQuest", 14, kHider, kWin,
                  [](QuestPlay& play) { play.CollectEvery(CollectibleType::Letter); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fennick
