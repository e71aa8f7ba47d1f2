#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "game/house/mode/fennick_game_manager.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "platform/preference_store.h"
#include "support/endurance_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;
using Values = PreferenceStore::Values;

/// Keys of the save that a short spell of play seldom writes, beside those that it does.
constexpr const char* kSeldomWritten[] = {"_PLAYER_LEVEL_CURRENT_EXP_",
                                          "_PLAYER_LEVEL_TOTAL_EXP_",
                                          "CURRENT_TASK_ENDGAME",
                                          "CURRENT_SIDE_QUESTS_",
                                          "TASK_ID_0",
                                          "TASK_ID_side00",
                                          "NUMBER_OF_ORES_COLLECTED",
                                          "SHOW_TUTORIAL_MOVEMENT",
                                          "READ_START_LETTER",
                                          "NUMBER_WATCH_COSMETIC_Hat1",
                                          "Hat_1_UNLOCK",
                                          "VOBBI_0_ACQUIRED",
                                          "FREE_HINT_GRANTED",
                                          "SHOW_POP_UP_RATE_GAME",
                                          "FIRST_TIME__ROOM_INITIALIZE",
                                          "Time_refresh_food_stall_0",
                                          "DIG_UPGRADE_LEVEL_Shovel",
                                          "DIG_UPGRADE_LEVEL_Jetpack",
                                          "ORE_0_COLLECTED",
                                          "VIBRATION_SETTING",
                                          "SAFE_0_OPENED",
                                          "ShowAOA",
                                          "showGDPR",
                                          "agreeGDPR",
                                          "MoleWhackHighscore",
                                          "mouseChaseHighscore",
                                          "FennickGamemode",
                                          "ChaseLevel",
                                          "DataStats"};

/// While it lives, no file of this process can grow past `bytes`: a disk that fills up.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : outerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &outerLimit);
        const rlimit full{bytes, outerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &outerLimit);
        std::signal(SIGXFSZ, outerHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*outerHandler)(int);
    rlimit outerLimit{};
};

std::string Describe(const Value* value) {
    if (!value) return "nothing";
    return std::visit([](const auto& held) { return testing::PrintToString(held); }, *value);
}

/// The keys on which the two differ.
std::vector<std::string> Differences(const Values& one, const Values& other) {
    std::set<std::string> keys;
    for (const auto& [key, value] : one) keys.insert(key);
    for (const auto& [key, value] : other) keys.insert(key);
    std::vector<std::string> differing;
    for (const std::string& key : keys) {
        const auto a = one.find(key), b = other.find(key);
        if ((a == one.end()) != (b == other.end()) || (a != one.end() && a->second != b->second))
            differing.push_back(key);
    }
    return differing;
}

// A finished write, as a child process reports it down a pipe: the key, then what it holds now.
enum class Kind : char { Int, Float, Text, Gone };

void Report(int pipe, const std::string& key, const Value* value) {
    std::string message;
    const auto add = [&](const void* bytes, size_t size) { message.append(static_cast<const char*>(bytes), size); };
    const auto addText = [&](const std::string& text) {
        const auto size = static_cast<std::uint32_t>(text.size());
        add(&size, sizeof size);
        message += text;
    };
    addText(key);
    const Kind kind = value ? static_cast<Kind>(value->index()) : Kind::Gone;
    add(&kind, 1);
    if (const int* number = value ? std::get_if<int>(value) : nullptr) add(number, sizeof *number);
    if (const float* number = value ? std::get_if<float>(value) : nullptr) add(number, sizeof *number);
    if (const std::string* text = value ? std::get_if<std::string>(value) : nullptr) addText(*text);
    // A pipe takes a write of this size whole.
    if (write(pipe, message.data(), message.size()) != std::ssize(message)) _exit(2);
}

/// Applies every whole report to `values`, and leaves a torn last one in `bytes`.
void ApplyReports(std::string& bytes, Values& values) {
    size_t at = 0;
    const auto take = [&](void* into, size_t size) {
        if (at + size > bytes.size()) return false;
        std::memcpy(into, bytes.data() + at, size);
        at += size;
        return true;
    };
    const auto takeText = [&](std::string& text) {
        std::uint32_t size = 0;
        if (!take(&size, sizeof size) || at + size > bytes.size()) return false;
        text = bytes.substr(at, size);
        at += size;
        return true;
    };
    for (size_t whole = 0;; whole = at) {
        std::string key, text;
        Kind kind{};
        int integer = 0;
        float real = 0;
        bool complete = takeText(key) && take(&kind, 1);
        if (complete && kind == Kind::Int) complete = take(&integer, sizeof integer);
        if (complete && kind == Kind::Float) complete = take(&real, sizeof real);
        if (complete && kind == Kind::Text) complete = takeText(text);
        if (!complete) {
            bytes.erase(0, whole);
            return;
        }
        if (kind == Kind::Gone) values.erase(key);
        if (kind == Kind::Int) values.insert_or_assign(key, integer);
        if (kind == Kind::Float) values.insert_or_assign(key, real);
        if (kind == Kind::Text) values.insert_or_assign(key, text);
    }
}

/// The save of someone who has played both modes for a while, as the file holds it.
Values PlayASave(Endurance& game, std::uint32_t seed) {
    constexpr float kPlaySeconds = 150;
    Endurance::PrepareSave(Endurance::Mode::House, Endurance::Progress::Advanced);
    StartPastSplash(game);
    game.Abuse(seed, kPlaySeconds);
    game.Restart();
    return game.platform->GetPreferenceStore().GetAll();
}

/// Starts again on this save, with one key spoilt, and plays until the player walks.
void ExpectToReachPlay(Endurance& game, const Values& save, const std::string& key, const Value& spoilt) {
    SCOPED_TRACE(fmt::format("{} holding {}", key, Describe(&spoilt)));
    game.Restart();
    PreferenceStore& store = game.platform->GetPreferenceStore();
    store.DeleteAll();
    for (const auto& [name, value] : save) store.Set(name, value);
    store.Set(key, spoilt);
    try {
        game.ReachPlay();
    } catch (const std::exception& error) {
        game.Screenshot("endurance_spoilt_save");
        ADD_FAILURE() << error.what() << "; the screen reads " << testing::PrintToString(game.player.ReadScreen());
    }
}

/// Each key of a played save, and a few more, in turn, spoilt in this way, and then opened in either mode.
void SpoilEachKey(Endurance& game, const std::function<Value(const Value*)>& spoil) {
    constexpr char kModeKey[] = "FennickGamemode";
    Values save = PlayASave(game, game.options.seed.value_or(1));
    std::set<std::string> keys(std::begin(kSeldomWritten), std::end(kSeldomWritten));
    for (const auto& [key, value] : save) keys.insert(key);
    // The sanitizers' run takes an even share of them.
    const int stride = RoundToInt(1 / Endurance::GetTimeShare());
    int index = 0;
    for (const std::string& key : keys) {
        if (index++ % stride != 0) continue;
        const auto found = save.find(key);
        const Value spoilt = spoil(found == save.end() ? nullptr : &found->second);
        for (const auto mode : {FennickGameManager::GameMode::Fennick, FennickGameManager::GameMode::PetChase}) {
            save.insert_or_assign(kModeKey, static_cast<int>(mode));
            ExpectToReachPlay(game, save, key, spoilt);
        }
        if (testing::Test::HasFailure()) break;
    }
}

TEST_F(Endurance, EachKeyHoldingUnreadableTextStillLetsTheGameReachPlay) {
    SpoilEachKey(*this, [](const Value*) { return std::string("\x01{\"[unreadable\xff\xfe\0", 17); });
}

TEST_F(Endurance, EachKeyHoldingTheWrongTypeStillLetsTheGameReachPlay) {
    SpoilEachKey(*this, [](const Value* value) -> Value {
        if (value && std::holds_alternative<int>(*value)) return 2.5f;
        if (value && std::holds_alternative<float>(*value)) return 7;
        return -1;
    });
}

/// Plays on the save from where the last one left it, until it is killed, and reports each finished write.
[[noreturn]] void PlayUntilKilled(Endurance& game, const fs::path& save, std::uint32_t seed, int pipe) {
    constexpr float kLongerThanAnyKill = 3600;
    game.options.dataFolder = save;
    game.options.seed = seed;
    game.Restart();
    const Tracked watcher;
    PreferenceStore& store = game.platform->GetPreferenceStore();
    store.onWritten = {watcher, [&](const std::string& key) { Report(pipe, key, store.Find(key)); }};
    StartPastSplash(game);
    game.Abuse(seed, kLongerThanAnyKill);
    _exit(1);
}

/// Runs `play` in a child process, and kills it after so many seconds. What it reported meanwhile goes to `written`.
void KillAfter(float seconds, const std::function<void(int pipe)>& play, Values& written) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        play(ends[1]);
    }
    close(ends[1]);
    std::string bytes;
    const auto readSome = [&](int waitMilliseconds) {
        pollfd ready{ends[0], POLLIN, 0};
        if (poll(&ready, 1, waitMilliseconds) <= 0) return false;
        char chunk[4096];
        const ssize_t got = read(ends[0], chunk, sizeof chunk);
        if (got <= 0) return false;
        bytes.append(chunk, got);
        ApplyReports(bytes, written);
        return true;
    };
    using Steady = std::chrono::steady_clock;
    const Steady::time_point due =
        Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(seconds));
    while (Steady::now() < due) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Steady::now());
        if (!readSome(static_cast<int>(left.count()) + 1) && Steady::now() < due) break;
    }
    kill(child, SIGKILL);
    while (readSome(-1)) {
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself, with " << status;
}

TEST_F(Endurance, TwoHundredKillsAtRandomMomentsLoseNoFinishedWrite) {
    const int kills = RoundToInt(200 * GetTimeShare());
    // Long enough to get well into play, and slower under the sanitizers.
    const float longestLife = 2.5f / GetTimeShare();
    std::mt19937 random(options.seed.value_or(1));

    // This process lets go of the save, so that each child has it to itself.
    const fs::path save = std::exchange(options.dataFolder, options.dataFolder / "meanwhile");
    Restart();
    const fs::path file = save / PreferenceStore::kFileName;
    Values written;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const float seconds = std::uniform_real_distribution(0.f, longestLife)(random);
        KillAfter(
            seconds, [&](int pipe) { PlayUntilKilled(*this, save, random(), pipe); }, written);

        // Only the write that was under way when the kill came may be missing from the reports.
        const Values stored = PreferenceStore(file).GetAll();
        const std::vector<std::string> differing = Differences(stored, written);
        EXPECT_LE(differing.size(), 1u) << "after " << seconds << "s the file differs on "
                                        << testing::PrintToString(differing);
        written = stored;
    }
    for (const auto& entry : fs::directory_iterator(save))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();

    options.dataFolder = save;
    Restart();
    ReachPlay();
}

TEST_F(Endurance, AFullDiskLeavesTheEarlierSaveWhole) {
    // Enough for the head of the next change to the log, but not for the rest of it.
    constexpr rlim_t kPartOfAWrite = 1000;
    const fs::path root = options.dataFolder;
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "filling up part way through a write" : "full from the start");
        options.dataFolder = root / (partWay ? "part-way" : "full");
        const fs::path file = options.dataFolder / PreferenceStore::kFileName;
        Restart();
        PrepareSave(Mode::House, Progress::Advanced);
        StartPastSplash(*this);
        Abuse(1, 60);
        const Values earlier = platform->GetPreferenceStore().GetAll();
        {
            std::error_code none;
            const std::uintmax_t logSize = fs::file_size(file.string() + "-wal", none);
            const FullDisk full(partWay ? (none ? 0 : logSize) + kPartOfAWrite : 0);
            // The game goes on, and makes at least one write of its own.
            Abuse(2, 60);
            BriselDataManager::AddCookie(5);
            // Ending the run tries to write what the disk refused.
            options.dataFolder = root / "meanwhile";
            Restart();
            options.dataFolder = file.parent_path();
        }
        EXPECT_THAT(Differences(PreferenceStore(file).GetAll(), earlier), testing::IsEmpty());
        Restart();
        ReachPlay();
    }
    EXPECT_GT(CountLogged("Cannot write to the save"), 0);
    EXPECT_EQ(CountLogged("damaged"), 0);
    options.dataFolder = root;
}

}  // namespace
}  // namespace fennick
