#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"
#include "game/data/roles/role.h"
#include "game/data/shop/type_equipment.h"
#include "game/shell/records/data_level.h"
#include "game/shell/records/stats.h"

namespace fennick {

class DataLuckyWheel;
class DataRewardEndGame;
class DataRewardLeaderBoard;
class DataTexture;
class DataTextureSkin;

/// The top bar's counters.
NAMED_ENUM(TypeItem, Coin, Key);

/// All that the role game keeps between runs. Every call reads or writes the preferences at once.
class PlayerDataManager : public Component {
public:
    static inline Ref<PlayerDataManager> Instance;
    /// Stands for no item, event character or quest.
    static constexpr int kNone = -1;

    static void Describe(Schema<PlayerDataManager>& schema);

    int GetGold() const;
    void SetGold(int gold);
    int GetKey() const;
    void SetKey(int keys);

    /// Every caller gets the same record, so a change shows everywhere; `SetDataLevel` stores it.
    std::shared_ptr<DataLevel> GetDataLevel();
    void SetDataLevel(std::shared_ptr<DataLevel> record);
    Stats GetStats() const;
    void SetStats(const Stats& stats);
    int GetMaxLevelReached() const;
    /// Never lowers it.
    void SetMaxLevelReached(int currentLevel);

    bool GetUnlockSkin(TypeEquipment type, int id) const;
    void SetUnlockSkin(TypeEquipment type, int id);
    int GetIdEquipSkin(TypeEquipment type) const;
    void SetIdEquipSkin(TypeEquipment type, int id);
    int GetNumberWatchVideoSkin(TypeEquipment type, int id) const;
    void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number);

    int GetEquipNextbot() const;
    void SetEquipNextbot(int id);
    bool CheckUnlockNextbot(int id) const;
    void SetUnlockNextbot(int id);

    /// Whether the one free use of that bonus is spent.
    bool GetBonus(std::string_view bonusId) const;
    void SetBonus(std::string_view bonusId);
    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int steps);

    /// The video spins that are left today.
    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int spins);
    bool GetFreeSpin() const;
    void SetFreeSpin(bool isAvailable);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int spins);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(std::string_view time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(std::string_view time);

    bool GetSoundSetting() const;
    void SetSoundSetting(bool isOn);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool isOn);
    bool GetVibrateSetting() const;
    void SetVibrateSetting(bool isOn);

    bool GetUsingCustomImage() const;
    void SetUsingCustomImage();
    void UnsetUsingCustomImage();

    int GetNumberPlay() const;
    void SetNumberPlay(int plays);
    int GetLastQuest() const;
    void SaveLastQuest(int quest);
    void ClearLastQuest() { SaveLastQuest(kNone); }
    /// Always empty: the stored roles are not read back.
    std::vector<Role> GetLastLevelRoles() const { return {}; }
    void SetLastLevelRoles(std::span<const Role> roles);

    // Each of these draws repeats nothing until all has been drawn.
    std::string GetName();
    int GetIdSkinOtherPlayer(const DataTextureSkin& dataTextureSkin);
    void ClearListIdSkin() { listIdSkin.clear(); }

    /// Gold or keys have changed.
    Event<TypeItem> actionUITop;
    Ref<DataTexture> dataTexture;
    Ref<DataRewardEndGame> dataRewardEndGame;
    Ref<DataLuckyWheel> dataLuckyWheel;
    Ref<DataRewardLeaderBoard> dataRewardLeaderBoard;

private:
    void OnCreate() override;

    std::shared_ptr<DataLevel> dataLevel;
    std::vector<int> listIdSkin;
    std::vector<std::string> listNamePlayer;
};

}  // namespace fennick
