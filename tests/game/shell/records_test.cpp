/*
 * These tests check the player's saved data: default values, the exact keys and text written to
 * Preferences, and what survives a restart. The fixture loads the PlayerData template, and
 * Reopen() restarts the game and loads it again, so later reads come from storage. Level and stats
 * records are objects shared with the store, so tests edit them in place, and a level record is
 * written out by SetDataLevel(). The last tests cover change notices for the top bar and the
 * drawing of nicknames.
 */
#include <set>

#include "game/data/name_generator.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace fennick {

namespace {

class Records : public GameTest {
public:
    Records() { Open(); }
    void Open() { LoadYaml("- template: System/PlayerData"); }
    // The template must be loaded again after the restart, since the restart does not bring the
    // store back by itself.
    void Reopen() {
        Restart();
        Open();
    }

    // A reference to the static handle and not a copy of it, so after Reopen() it leads to the new
    // store.
    Ref<PlayerDataManager>& store = PlayerDataManager::Instance;
};

TEST_F(Records, AFreshSaveHasItsDefaults) {
    const Profile profile;
    EXPECT_TRUE(store->GetSoundSetting() && store->GetMusicSetting() && store->GetVibrateSetting() &&
                store->GetFreeSpin());
    EXPECT_EQ(store->GetEquipNextbot(), -1);
    EXPECT_EQ(store->GetLastQuest(), -1);
    EXPECT_GT(store->GetNumberWatchDailyVideo(), 0);
    // Some items are owned from the start, such as skin 0 and coin 9. Hat 0 is not, so index 0
    // does not mean unlocked for each type.
    EXPECT_TRUE(store->GetUnlockSkin(TypeEquipment::SKIN, 0) && store->GetUnlockSkin(TypeEquipment::SKILL, 0) &&
                store->GetUnlockSkin(TypeEquipment::COIN, 9));
    EXPECT_FALSE(store->GetUnlockSkin(TypeEquipment::HAT, 0));
    EXPECT_EQ(store->GetDataLevel()->ToString(),
              "level: 1, levelType: Tutorial, levelCountToBonus: -1, bonusStepInterstitialIndex: -1, bonusLevelIndex: "
              "0, displayLevel: 1, isKeyCollected: False");
}

// Saves already on a device are found by these exact strings, so a renamed enum value or changed
// prefix would lose them. A key joins a prefix, the type's name and the id: SKIN and 3 give
// DataTypeSkinSKIN3. Each setter here stores 1, so one loop can check them all.
TEST_F(Records, ComposedKeysAndRecordsHaveTheirStoredForm) {
    store->SetUnlockSkin(TypeEquipment::SKIN, 3);
    store->SetIdEquipSkin(TypeEquipment::HAT, 1);
    store->SetNumberWatchVideoSkin(TypeEquipment::PET, 2, 1);
    store->SetUnlockNextbot(4);
    store->SetBonus("speed");
    for (const char* key :
         {"DataTypeSkinSKIN3", "DataEquipSkinHAT", "DataNumberWatchVideoPET2", "Nextbot4", "bonus_speed"}) {
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    }
    // Roles are stored by number, so renumbering the enum would change the meaning of existing
    // saves.
    store->SetLastLevelRoles(std::array{Role::Daddy, Role::Cat, Role::Dog});
    EXPECT_EQ(Preferences::GetText("LastLevelRoles"), "1,7,8");
    // The stored form keeps the level type as the number 1, where ToString() above prints its
    // name, Tutorial.
    store->SetDataLevel(store->GetDataLevel());
    EXPECT_EQ(Preferences::GetText("DataLevel"),
              R"({"level":1,"levelType":1,"levelCountToBonus":-1,"bonusStepInterstitialIndex":-1,)"
              R"("bonusLevelIndex":0,"displayLevel":1,"isKeyCollected":false})");
    // An upgrade is written to storage at once, with no separate save call.
    store->GetStats().Upgrade(Stats::Type::HP);
    EXPECT_EQ(Preferences::GetText("Stats"), R"({"speed":0,"atkSpeed":0,"damage":0,"hp":1,"armor":0})");
}

TEST_F(Records, ProgressIsSharedAndOutlastsARestart) {
    store->GetDataLevel()->level = 9;
    store->SetDataLevel(store->GetDataLevel());
    // Saving level 9 as a tutorial does not raise the highest level reached. Once the record is
    // saved as a normal level it counts, and the lower value 5 set afterwards does not bring it
    // down from 9.
    EXPECT_EQ(store->GetMaxLevelReached(), 1);
    store->GetDataLevel()->levelType = LevelType::NormalLevel;
    store->SetDataLevel(store->GetDataLevel());
    store->SetMaxLevelReached(5);
    for (int i = 0; i < 3; ++i) store->GetStats().Upgrade(Stats::Type::Damage);
    Reopen();
    EXPECT_EQ(store->GetDataLevel()->levelType, LevelType::NormalLevel);
    EXPECT_EQ(store->GetMaxLevelReached(), 9);
    // Three upgrades make 0.18, which is 0.06 for each on average, and the sum is computed from
    // the count that was saved.
    EXPECT_FLOAT_EQ(store->GetStats().GetValue(Stats::Type::Damage), 0.18f);
    EXPECT_THROW(store->GetStats().Upgrade(Stats::Type{5}), Error);
}

TEST_F(Records, AnUnreadableRecordIsLoggedAndReadsAsTheDefault) {
    // The texts are broken JSON, an array in place of an object, and an object with some fields of
    // the wrong type. The last shows that a record is taken whole or not at all: its level 7 is
    // readable, but the bad displayLevel makes the level read as the default 1.
    for (const char* text : {"{broken", "[1]", R"({"level":7,"speed":7,"displayLevel":"x","hp":[]})"}) {
        Preferences::SetText("DataLevel", text);
        Preferences::SetText("Stats", text);
        Reopen();
        // Cleared after the reopening, so only messages from the reads below are counted.
        log.clear();
        EXPECT_EQ(store->GetDataLevel()->level, 1) << text;
        EXPECT_EQ(store->GetDataLevel(), store->GetDataLevel());
        EXPECT_EQ(store->GetStats().speed, 0) << text;
        // One message for the level record and one for the stats, although the level record is
        // read three times. The default therefore stays in place after the first failed read.
        EXPECT_EQ(CountLogged("is unreadable"), 2) << text;
    }
}

TEST_F(Records, TheTopBarHearsOfGoldAndOfSingleKeys) {
    std::vector<TypeItem> heard;
    // Four changes make three notices. Both gold changes are heard, including the loss, while
    // adding two keys at once is silent and adding a single key is heard.
    store->actionUITop.Add(store, [&](TypeItem item) { heard.push_back(item); });
    Profile profile;
    profile.AddGold(80, "test");
    profile.AddGold(-50, "test");
    profile.AddKey(2, "test");
    profile.AddKey(1, "test");
    EXPECT_EQ(Preferences::GetInt("GOLD"), 30);
    EXPECT_EQ(Preferences::GetInt("KEY"), 3);
    EXPECT_THAT(heard, testing::ElementsAre(TypeItem::Coin, TypeItem::Coin, TypeItem::Key));
}

TEST_F(Records, EveryNicknameComesOnceBeforeAnyRepeats) {
    const std::vector<std::string>& names = NameGenerator::GetNames();
    ASSERT_EQ(names.size(), 1292);
    // A multiset keeps repeats, so a name drawn twice in place of another would make the
    // comparison fail. After the full round the next draw has to be a name already seen.
    std::multiset<std::string> drawn;
    while (drawn.size() < names.size()) drawn.insert(store->GetName());
    EXPECT_TRUE(drawn == std::multiset(names.begin(), names.end()));
    EXPECT_TRUE(drawn.contains(store->GetName()));
}

}  // namespace

}  // namespace fennick
