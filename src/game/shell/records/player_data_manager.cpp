/*
 * Reads and writes the player's save through Preferences, one key for each value, with whole
 * records turned into text by RecordJson. Most getters go straight to the store; the level record
 * is cached and shared by pointer, and the lists behind names and skins live in memory. Most
 * setters only store, but SetDataLevel can also raise the highest level reached, and
 * SetIdEquipSkin can also change the pet of a running game.
 */
#include "game/shell/records/player_data_manager.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/data/name_generator.h"
#include "game/data/shop/data_lucky_wheel.h"
#include "game/data/shop/data_rewards.h"
#include "game/data/shop/data_texture.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/characters_container.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/records/record_json.h"
#include "game/shell/utilities/helper.h"
#include "game/shell/utilities/list_ulti.h"
#include "platform/preferences.h"

namespace fennick {

using Preferences::GetInt;
using Preferences::GetText;
using Preferences::SetInt;
using Preferences::SetText;

namespace {

// These strings are the keys of existing saves. Renaming one cuts players off from the stored
// value, and its getter falls back to the default.
constexpr char kNumberWatchDailyVideo[] = "NumberWatchDailyVideo";
constexpr char kFreeSpin[] = "FreeSpin";
constexpr char kNumberWatchVideoSpin[] = "NumberWatchVideoSpin";
constexpr char kTimeSpinFreeWheel[] = "TimeSpinFreeWheel";
constexpr char kTimeLoginSpinVideo[] = "TimeLoginSpinVideo";
constexpr char kVibrateSetting[] = "VibrateSetting";
constexpr char kCustomSprite[] = "CustomSprite";
constexpr char kEquipNextbot[] = "EquipNextbot";
constexpr char kNumberPlay[] = "NumberPlay";
constexpr char kOldQuest[] = "OldQuest";
constexpr char kLastLevelRoles[] = "LastLevelRoles";

// The printed form of `type` is part of the key, so a change in how the enum prints would lose the
// unlocks already stored.
std::string UnlockKey(TypeEquipment type, int id) { return fmt::format("{}{}{}", Helper::DataTypeSkin, type, id); }
std::string EquipKey(TypeEquipment type) { return fmt::format("{}{}", Helper::DataEquipSkin, type); }
std::string VideoKey(TypeEquipment type, int id) {
    return fmt::format("{}{}{}", Helper::DataNumberWatchVideo, type, id);
}
// For id 3 the key is "Nextbot3", shared by CheckUnlockNextbot and SetUnlockNextbot.
std::string NextbotKey(int id) { return fmt::format("Nextbot{}", id); }
std::string BonusKey(std::string_view bonusId) { return fmt::format("bonus_{}", bonusId); }

}  // namespace

CONTENT_TYPE(PlayerDataManager);

void PlayerDataManager::Describe(Schema<PlayerDataManager>& schema) {
    // Ahead of the game manager, which reads the save as it is created.
    schema.Order(-20);
    schema.Field("DataTexture", &PlayerDataManager::dataTexture);
    schema.Field("DataRewardEndGame", &PlayerDataManager::dataRewardEndGame);
    schema.Field("DataLuckyWheel", &PlayerDataManager::dataLuckyWheel);
    schema.Field("DataRewardLeaderBoard", &PlayerDataManager::dataRewardLeaderBoard);
}

void PlayerDataManager::OnCreate() {
    // A later manager removes itself, so the first one keeps its cached record and its lists.
    if (Instance) {
        Remove();
    } else {
        Instance = this;
    }
}

int PlayerDataManager::GetGold() const { return GetInt(Helper::GOLD); }
void PlayerDataManager::SetGold(int gold) { SetInt(Helper::GOLD, gold); }
int PlayerDataManager::GetKey() const { return GetInt(Helper::KEY); }
void PlayerDataManager::SetKey(int keys) { SetInt(Helper::KEY, keys); }

// Callers get the cached record itself, not a copy. A change made through the pointer is seen by
// other holders at once, but reaches the store only through SetDataLevel.
std::shared_ptr<DataLevel> PlayerDataManager::GetDataLevel() {
    if (dataLevel) return dataLevel;
    const std::string text = GetText(Helper::DataLevel);
    // No text means that nothing was saved yet, and gives the defaults: level 1 of type Tutorial.
    const std::optional<DataLevel> stored = text.empty() ? DataLevel{} : RecordJson::ReadDataLevel(text);
    // Unreadable text gives defaults that are not cached. The stored text stays as it is, the next
    // call reads it again, and each such call returns a separate record.
    if (!stored) return std::make_shared<DataLevel>();
    dataLevel = std::make_shared<DataLevel>(*stored);
    return dataLevel;
}

// The record must not be null, since it is written out at once. It replaces the cached one, so
// pointers to a different, earlier record no longer follow the save.
void PlayerDataManager::SetDataLevel(std::shared_ptr<DataLevel> record) {
    dataLevel = std::move(record);
    SetText(Helper::DataLevel, RecordJson::Write(*dataLevel));
    // Bonus and tutorial levels leave the highest level alone.
    if (dataLevel->levelType == LevelType::NormalLevel) SetMaxLevelReached(dataLevel->level);
}

// Text that cannot be read as stats gives default ones.
Stats PlayerDataManager::GetStats() const { return RecordJson::ReadStats(GetText(Helper::Stats)).value_or(Stats{}); }
void PlayerDataManager::SetStats(const Stats& stats) { SetText(Helper::Stats, RecordJson::Write(stats)); }

int PlayerDataManager::GetMaxLevelReached() const { return GetInt(Helper::DataMaxLevelReached, 1); }
void PlayerDataManager::SetMaxLevelReached(int currentLevel) {
    // The mark only rises: with 7 stored, 5 leaves it at 7 and 9 makes it 9.
    SetInt(Helper::DataMaxLevelReached, std::max(GetMaxLevelReached(), currentLevel));
}

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
    // Coins and skin 0 are owned without a stored key. In the other types, id 0 needs unlocking
    // like the rest.
    const bool alwaysOwned = type == TypeEquipment::COIN || (type == TypeEquipment::SKIN && id == 0);
    return alwaysOwned || GetInt(UnlockKey(type, id)) != 0;
}
void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) { SetInt(UnlockKey(type, id), 1); }

int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const { return GetInt(EquipKey(type)); }
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    // Stored before the checks below, so the choice is kept even when there is no player to show
    // it on.
    SetInt(EquipKey(type), id);
    const Ref<GameManager> game = GameManager::Instance;
    // Only a pet has to appear at once, and only if the game already has a player.
    if (type != TypeEquipment::PET || !game || !game->characterPool || !game->characterPool->player) return;
    // Between two levels there are no pets' templates to make one from; the choice is stored all the same.
    if (PrefabStorage::Instance) game->characterPool->player->InitPet(id);
}

int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) const { return GetInt(VideoKey(type, id)); }
void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
    SetInt(VideoKey(type, id), number);
}

// Gives kNone until a choice has been stored.
int PlayerDataManager::GetEquipNextbot() const { return GetInt(kEquipNextbot, kNone); }
void PlayerDataManager::SetEquipNextbot(int id) { SetInt(kEquipNextbot, id); }
bool PlayerDataManager::CheckUnlockNextbot(int id) const { return GetInt(NextbotKey(id)) > 0; }
void PlayerDataManager::SetUnlockNextbot(int id) { SetInt(NextbotKey(id), 1); }

bool PlayerDataManager::GetBonus(std::string_view bonusId) const { return GetInt(BonusKey(bonusId)) == 1; }
void PlayerDataManager::SetBonus(std::string_view bonusId) { SetInt(BonusKey(bonusId), 1); }

int PlayerDataManager::GetCurrentIndexRewardEndGame() const { return GetInt(Helper::CurrentRewardEndGame); }
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) { SetInt(Helper::CurrentRewardEndGame, index); }
int PlayerDataManager::GetProcessReceiveRewardEndGame() const { return GetInt(Helper::ProcessReceiveEndGame); }
void PlayerDataManager::SetProcessReceiveRewardEndGame(int steps) { SetInt(Helper::ProcessReceiveEndGame, steps); }

int PlayerDataManager::GetNumberWatchDailyVideo() const {
    // Until a number is stored, the allowance in the wheel's data counts. That data is read on
    // every call, because the default is worked out before the lookup, so content must always set
    // it.
    return GetInt(kNumberWatchDailyVideo, dataLuckyWheel->NumberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int spins) { SetInt(kNumberWatchDailyVideo, spins); }
// A missing key counts as 1, so a new player starts with a free spin, until false is stored as 0.
bool PlayerDataManager::GetFreeSpin() const { return GetInt(kFreeSpin, 1) > 0; }
void PlayerDataManager::SetFreeSpin(bool isAvailable) { SetInt(kFreeSpin, isAvailable); }
int PlayerDataManager::GetNumberWatchVideoSpin() const { return GetInt(kNumberWatchVideoSpin); }
void PlayerDataManager::SetNumberWatchVideoSpin(int spins) { SetInt(kNumberWatchVideoSpin, spins); }
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const { return GetText(kTimeSpinFreeWheel); }
// The time is kept as the caller's text, unparsed, so the code that writes it and the code that
// reads it must agree on a format.
void PlayerDataManager::SetTimeLoginSpinFreeWheel(std::string_view time) { SetText(kTimeSpinFreeWheel, time); }
std::string PlayerDataManager::GetTimeLoginSpinVideo() const { return GetText(kTimeLoginSpinVideo); }
void PlayerDataManager::SetTimeLoginSpinVideo(std::string_view time) { SetText(kTimeLoginSpinVideo, time); }

// Sound, music and vibration are on until the player switches them off, as a missing key reads as
// 1.
bool PlayerDataManager::GetSoundSetting() const { return GetInt(Helper::SoundSetting, 1) == 1; }
void PlayerDataManager::SetSoundSetting(bool isOn) { SetInt(Helper::SoundSetting, isOn); }
bool PlayerDataManager::GetMusicSetting() const { return GetInt(Helper::MusicSetting, 1) == 1; }
void PlayerDataManager::SetMusicSetting(bool isOn) { SetInt(Helper::MusicSetting, isOn); }
bool PlayerDataManager::GetVibrateSetting() const { return GetInt(kVibrateSetting, 1) == 1; }
void PlayerDataManager::SetVibrateSetting(bool isOn) { SetInt(kVibrateSetting, isOn); }

bool PlayerDataManager::GetUsingCustomImage() const { return GetInt(kCustomSprite) == 1; }
void PlayerDataManager::SetUsingCustomImage() { SetInt(kCustomSprite, 1); }
void PlayerDataManager::UnsetUsingCustomImage() { SetInt(kCustomSprite, 0); }

int PlayerDataManager::GetNumberPlay() const { return GetInt(kNumberPlay); }
void PlayerDataManager::SetNumberPlay(int plays) { SetInt(kNumberPlay, plays); }
int PlayerDataManager::GetLastQuest() const { return GetInt(kOldQuest, kNone); }
void PlayerDataManager::SaveLastQuest(int quest) { SetInt(kOldQuest, quest); }

void PlayerDataManager::SetLastLevelRoles(std::span<const Role> roles) {
    std::string text;
    // Joins the roles' numbers with commas: values 2, 0 and 1 become "2,0,1", and no roles give an
    // empty text. Renumbering Role would change the meaning of text already stored.
    for (const Role role : roles) text += fmt::format("{}{}", text.empty() ? "" : ",", static_cast<int>(role));
    SetText(kLastLevelRoles, text);
}

std::string PlayerDataManager::GetName() {
    // Refilled whenever it is empty, so that there is a name to pick from.
    if (listNamePlayer.empty()) listNamePlayer = NameGenerator::GetNames();
    return ListUlti::TakeRandom(listNamePlayer);
}

int PlayerDataManager::GetIdSkinOtherPlayer(const DataTextureSkin& dataTextureSkin) {
    // The range follows the number of textures in the data passed in, while listIdSkin carries
    // over from call to call, whichever data that is.
    return ListUlti::DealIndex(listIdSkin, dataTextureSkin.skinTextures.size());
}

}  // namespace fennick
