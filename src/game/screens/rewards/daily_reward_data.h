#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "game/data/shop/data_lucky_wheel.h"

namespace fennick {

/// Unix time in whole seconds.
namespace BelrowHelper {

std::int64_t ToUnixTimestampNormal(DateTime value);
DateTime ParseUnixTimestampNormal(std::int64_t timestamp);

}  // namespace BelrowHelper

/// Where the seven-day reward stands.
struct DailyRewardData {
    /// From 1 to 7: the day whose reward comes next.
    int DayIndex = 1;
    /// UTC Unix seconds: until then today's reward counts as received.
    std::int64_t NextDay = 0;
    /// `NextDay` for a reader of the save.
    std::string NextDayString;
};

/// The seven days' rewards, in order: gold days pay `NumberCoinReplace`, skin days give skin `IdType`.
class DailyRewardContent : public DataAsset {
public:
    static void Describe(Schema<DailyRewardContent>& schema);

    std::vector<DataRewardLuckyWheel> ListDataRewrds;
};

namespace Tarvik {

/// The seven-day reward's store: its record, JSON under "DATA_DAILY_REWARD", and the seven days' rewards. Days change
/// at midnight UTC. The chase scene holds one.
class PlayerDataManager : public Component {
public:
    static constexpr char kContentName[] = "Tarvik::PlayerDataManager";
    static inline Ref<PlayerDataManager> Instance;
    static void Describe(Schema<PlayerDataManager>& schema);

    /// A missing, unreadable or out-of-range record is a first start, and is stored as such at once.
    static DailyRewardData GetDailyRewardData();
    static void SaveDailyRewardData(DailyRewardData data);
    static bool IsReceivedDailyReward();
    /// Today's reward is received: the next one comes at the next UTC midnight, on the next day of the row.
    static void SetReceiveDailyReward();

    Ref<fennick::DailyRewardContent> DailyRewardContent;
    /// Kept for content to bind to; no code raises it.
    Event<> OnChangeGold;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace Tarvik
}  // namespace fennick
