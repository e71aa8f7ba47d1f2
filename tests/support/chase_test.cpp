/*
 * Drives a chase round through the screen and reads the game's own objects to know when each step
 * has landed. The start methods write mode and round into the save first, then launch and wait for
 * the lobby. The round methods loop over short actions until the level's Result is decided. Nearly
 * every step ends in WaitFor, which runs the game until a condition holds and throws when time
 * runs out.
 */
#include "support/chase_test.h"

#include "game/characters/actor/character.h"
#include "game/characters/camera/camera_config.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/record_json.h"
#include "game/shell/rules/rules_manager.h"
#include "game/world/closets/closet_controller.h"
#include "game/world/world_api.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_ins.h"
#include "support/start_up.h"

namespace fennick {

void ChaseTest::SaveLevelRecord(const DataLevel& record) {
    Preferences::SetText("DataLevel", RecordJson::Write(record));
}

// Replaces the whole record: the fields not named here take their defaults, so an earlier
// SaveLevelRecord() is lost.
void ChaseTest::SaveDisplayLevel(int displayLevel) { SaveLevelRecord({.displayLevel = displayLevel}); }

void ChaseTest::StartInLobby(int round) {
    // Unless a test has a seven-day reward waiting, the day's is taken, so that nothing covers the lobby.
    if (Preferences::GetText("DATA_DAILY_REWARD").empty()) {
        Preferences::SetText("DATA_DAILY_REWARD", R"({"DayIndex":2,"NextDay":32503680000})");
    }
    StartTowardsLobby(round);
    WaitForLobby();
}

void ChaseTest::StartTowardsLobby(int round) {
    FennickGameManager::SetCurrentGamemode(FennickGameManager::GameMode::PetChase);
    FennickGameManager::SetCurrentChaseLevel(round);
    StartPastSplash(*this);
    WaitForState(GameState::LOBBY);
}

void ChaseTest::StartUntilTheLobbyBegins(int round) {
    FennickGameManager::SetCurrentGamemode(FennickGameManager::GameMode::PetChase);
    FennickGameManager::SetCurrentChaseLevel(round);
    StartGame();
    const LocalConsent& consent = StandIns::Current().consent;
    // The form is answered from inside the wait, so that the wait can end on the first frame of
    // the lobby state and not after the splash. The instance is tested first because Game()
    // dereferences it.
    WaitFor("the lobby state", [&] {
        if (consent.IsFormShowing()) player.Tap("I agree");
        return GameManager::Instance && Game().GetCurrentLevelManager() &&
               Game().GetCurrentGameState() == GameState::LOBBY;
    });
}

void ChaseTest::WaitForLobby() {
    WaitForState(GameState::LOBBY);
    WaitFor("the lobby", [&] { return player.CanTouch("PLAY"); });
}

void ChaseTest::QuitToLobby() {
    player.Tap("Hud/Pause");
    player.Tap("Panel/Home");
    WaitForLobby();
}

void ChaseTest::Play() {
    player.Tap("PLAY");
    WaitForState(GameState::IN_GAME);
}

void ChaseTest::StartPlaying(int round) {
    StartInLobby(round);
    Play();
}

void ChaseTest::WaitForState(GameState state, float seconds) {
    const auto isThere = [&] {
        return GameManager::Instance && Game().GetCurrentLevelManager() && Game().GetCurrentGameState() == state;
    };
    WaitFor(ToString(state), isThere, seconds);
}

// Throws instead of recording a failure, so that the steps after it do not run, and so that
// HideInCloset() and OutlastTheClock() can catch a miss and try again.
void ChaseTest::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!RunUntil(condition, seconds)) throw Error("waited in vain for {}", what);
}

GameManager& ChaseTest::Game() { return *GameManager::Instance; }

LevelManager& ChaseTest::Level() { return *LevelManager::Instance; }

Character& ChaseTest::Me() { return *Level().player; }

bool ChaseTest::IsOver() { return Level().Result != LevelResult::NotDecided; }

std::vector<Ref<Character>> ChaseTest::GetOpponents() {
    // A copy, so that the erasing below leaves the level's own list alone.
    std::vector<Ref<Character>> opponents = Level().characters;
    std::erase_if(opponents, [](const Ref<Character>& other) {
        return !other->isAlive || Level().rulesController->IsAlly(other, Me());
    });
    return opponents;
}

Steering ChaseTest::Steer() { return {*this, Me(), Game().cameraConfig->GetSensitivityX()}; }

Ref<ClosetController> ChaseTest::HideInCloset() {
    Steering steering = Steer();
    // The lowest cost wins: the walk there, less twice each adult's distance from the closet. A
    // closet 6 away with the adult 10 from it costs 6 - 20 = -14 and beats one 3 away with the
    // adult 4 from it, at 3 - 8 = -5. An occupied closet starts at infinity, which no subtraction
    // brings down.
    const auto effort = [&](const Ref<ClosetController>& closet) {
        constexpr float kWariness = 2;
        float cost = closet->IsContain ? kInfinity : steering.GetWalkingDistance(closet->nearestPos);
        for (const Ref<Character>& adult : GetOpponents())
            cost -= kWariness * distance(adult->GetPosition(), closet->nearestPos);
        return cost;
    };
    const Ref<ClosetController> closet = std::ranges::min(Level().worldAPI->AllClosetsInMap, {}, effort);
    steering.WalkTo(closet->nearestPos);
    WaitFor("the closet to stand open", [&] {
        try {
            if (!closet->IsOpen && player.CanTouch("OpenCloset")) player.Tap("OpenCloset");
        } catch (const Error&) {
            // The adult may have opened it first.
            if (!closet->IsOpen) throw;
        }
        return closet->IsOpen && !closet->IsLock;
    });
    player.Tap("EnterCloset");
    // Only now does the closet name the player as its occupant, which is what OutlastTheClock()
    // looks for.
    WaitFor("the closet to shut", [&] { return !closet->IsOpen && closet->containCharacter == Level().player; });
    return closet;
}

void ChaseTest::OutlastTheClock() {
    constexpr float kLoseScreenSeconds = 5;
    const auto isHidden = [] {
        return std::ranges::any_of(Level().worldAPI->AllClosetsInMap,
                                   [](const auto& closet) { return closet->containCharacter == Level().player; });
    };
    constexpr int kMostSetbacks = 10;
    // Losses and failed attempts to hide share this count; the eleventh throws. An attempt that
    // fails because the round was lost is not counted in the catch, since the next pass counts the
    // loss.
    int setbacks = 0;
    while (Level().Result != LevelResult::Win) {
        if (IsOver()) {
            if (++setbacks > kMostSetbacks) throw Error("the player is caught time and again");
            RunSeconds(kLoseScreenSeconds);
            player.Tap("Revive");
            WaitForState(GameState::IN_GAME);
        }
        try {
            if (!isHidden()) HideInCloset();
        } catch (const Error&) {
            // Someone may have shut or taken the closet first.
            if (!IsOver() && ++setbacks > kMostSetbacks) throw;
        }
        // After a failed attempt the player is not hidden, so this returns at once and the second
        // below passes before the next try.
        WaitFor(
            "the end, or discovery", [&] { return IsOver() || !isHidden(); }, Level().GetGameTime());
        if (!IsOver()) RunSeconds(1);
    }
}

void ChaseTest::GetCaught(float seconds) {
    constexpr float kStepsAhead = 2;
    const Ref<Character> adult = GetOpponents().at(0);
    // Worked out afresh on each call, so the player keeps cutting across the adult's path as it
    // turns, two units in front of it.
    const auto inItsWay = [&] { return adult->GetPosition() + adult->Object().GetForward() * kStepsAhead; };
    if (!Steer().Pursue(inItsWay, IsOver, 0.7f, seconds)) throw Error("the adult never caught the player");
}

void ChaseTest::CatchEveryone() {
    constexpr float kArmsLength = 2;
    Steering steering = Steer();
    while (!IsOver()) {
        std::vector<Ref<Character>> free = GetOpponents();
        std::erase_if(free, [](const Ref<Character>& pet) { return !pet->CanDie(); });
        // Nobody can be caught at the moment, though the round is still on, so the game runs a
        // little before the next look.
        if (free.empty()) {
            RunSeconds(0.2f);
            continue;
        }
        const Ref<Character> pet = std::ranges::min(
            free, {}, [&](const Ref<Character>& other) { return steering.GetWalkingDistance(other->GetPosition()); });
        // A few seconds at a time, since another may have come nearer.
        std::ignore = steering.Pursue([&] { return pet->GetPosition(); }, [&] { return IsOver() || !pet->CanDie(); },
                                      kArmsLength, 3);
    }
}

}  // namespace fennick
