/*
 * Stores how far the player is in a repeating row of seven daily rewards and tells whether today's
 * has been taken. Nothing is cached: each question reads and parses the preferences again, so a
 * save takes effect at once. Receiving a reward moves the day on and stores the next UTC midnight,
 * and until that moment the reward counts as received.
 */
#include "game/screens/rewards/daily_reward_data.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kKey[] = "DATA_DAILY_REWARD";
constexpr int kDays = 7;

}  // namespace

namespace BelrowHelper {

// The floor drops milliseconds, so a time converted to seconds and back loses its fraction.
std::int64_t ToUnixTimestampNormal(DateTime value) {
    return std::chrono::floor<std::chrono::seconds>(value.time).time_since_epoch().count();
}

DateTime ParseUnixTimestampNormal(std::int64_t timestamp) {
    return {std::chrono::sys_time<std::chrono::milliseconds>{std::chrono::seconds{timestamp}}};
}

}  // namespace BelrowHelper

CONTENT_TYPE(DailyRewardContent);

void DailyRewardContent::Describe(Schema<DailyRewardContent>& schema) {
    schema.Field("ListDataRewrds", &DailyRewardContent::ListDataRewrds);
}

namespace Tarvik {

CONTENT_TYPE(PlayerDataManager);

void PlayerDataManager::Describe(Schema<PlayerDataManager>& schema) {
    schema.Required("DailyRewardContent", &PlayerDataManager::DailyRewardContent);
    schema.Field("OnChangeGold", &PlayerDataManager::OnChangeGold);
}

DailyRewardData PlayerDataManager::GetDailyRewardData() {
    const std::string text = Preferences::GetText(kKey);
    if (!text.empty()) {
        try {
            const Json json = Json::parse(text);
            DailyRewardData data;
            data.DayIndex = json.at("DayIndex").get<int>();
            data.NextDay = json.at("NextDay").get<std::int64_t>();
            // This text may be missing, since it is rebuilt from `NextDay` on every save and
            // decides nothing.
            data.NextDayString = json.value("NextDayString", "");
            if (data.DayIndex >= 1 && data.DayIndex <= kDays) return data;
            Log::Error("The stored seven-day reward is on day {}, so it starts again", data.DayIndex);
        } catch (const Json::exception& error) {
            Log::Error("The stored seven-day reward is unreadable, so it starts again: {}", error.what());
        }
    }
    DailyRewardData fresh;
    // The fresh record has `NextDay` 0, so its first reward is open at once.
    SaveDailyRewardData(fresh);
    return fresh;
}

void PlayerDataManager::SaveDailyRewardData(DailyRewardData data) {
    data.NextDayString = BelrowHelper::ParseUnixTimestampNormal(data.NextDay).ToString();
    const Json json{{"DayIndex", data.DayIndex}, {"NextDay", data.NextDay}, {"NextDayString", data.NextDayString}};
    Preferences::SetText(kKey, json.dump());
}

bool PlayerDataManager::IsReceivedDailyReward() {
    // The comparison is strict, so the next reward opens exactly at midnight.
    return BelrowHelper::ToUnixTimestampNormal(Time::GetUtcNow()) < GetDailyRewardData().NextDay;
}

// Does not ask whether today's reward was already received, so a second call on the same day moves
// the row on again. Check `IsReceivedDailyReward` first.
void PlayerDataManager::SetReceiveDailyReward() {
    // `GetDate` drops the time of day, so 17:20 on the 5th gives 00:00 on the 6th.
    const DateTime next = Time::GetUtcNow().GetDate() + std::chrono::days(1);
    DailyRewardData data = GetDailyRewardData();
    // Day 3 leads to 4, and day 7 wraps to 1. Skipped days do not reset the row, because the index
    // moves only here.
    data.DayIndex = data.DayIndex + 1 > kDays ? 1 : data.DayIndex + 1;
    data.NextDay = BelrowHelper::ToUnixTimestampNormal(next);
    SaveDailyRewardData(data);
}

}  // namespace Tarvik
}  // namespace fennick
