/*
 * Keeps a repeating cycle of timed gifts in the preferences and drives the button that hands them
 * out. The button loads the record on its first frame, then asks every frame whether a gift is
 * ready and shows either "Free!" or a countdown. A click stamps the present time into the slot
 * chosen by `OpenTime`, advances that counter, saves the record and opens the reward popup. Waits
 * are measured from the stored stamps, so they go on while the game is closed. `IsAvailable` may
 * set the counter back to 0, and `Open` relies on that having happened, so the check has to come
 * first.
 */
#include "game/screens/rewards/daily_gift.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"
#include "engine/effects/tween_player.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_rewards.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/popup_reward_end_game.h"
#include "game/shell/flow/game_manager.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kKey[] = "DailyGift";
constexpr double kSecondWait = 300;
constexpr double kThirdWait = 600;
constexpr double kDay = 86400;
// Longer than every wait above, so an unreadable time counts as ready, and still small enough to
// fit an `int` when `TimeToNextOpen` casts it.
constexpr double kLongestWait = 1'000'000'000;

Json ToJson(const SerializeDateTime& time) {
    return {{"day", time.day},       {"month", time.month},   {"year", time.year},
            {"second", time.second}, {"minute", time.minute}, {"hour", time.hour}};
}

// A missing key or a value of the wrong type throws a `Json::exception`, which `Instance` catches.
// The keys must match those that `ToJson` writes.
SerializeDateTime ReadTime(const Json& json) {
    SerializeDateTime time;
    time.day = json.at("day").get<int>();
    time.month = json.at("month").get<int>();
    time.year = json.at("year").get<int>();
    time.second = json.at("second").get<int>();
    time.minute = json.at("minute").get<int>();
    time.hour = json.at("hour").get<int>();
    return time;
}

/// Seconds since then; a time never set is long past.
double SecondsSince(const SerializeDateTime& then) {
    // A stamp that lies ahead of the present clock gives a negative result, so the callers' waits
    // grow longer rather than ending.
    const std::optional<DateTime> time = then.ToDatetime();
    return time ? (Time::GetNow() - *time).count() : kLongestWait;
}

}  // namespace

SerializeDateTime::SerializeDateTime(DateTime dt) {
    const std::chrono::year_month_day date = dt.GetCalendarDay();
    // Taking midnight off leaves the time of day, and the floor drops the fraction, so 14:05:09.8
    // is stored as 14, 5 and 9.
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(dt.time - dt.GetDate().time)};
    day = static_cast<int>(static_cast<unsigned>(date.day()));
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    year = static_cast<int>(date.year());
    second = static_cast<int>(clock.seconds().count());
    minute = static_cast<int>(clock.minutes().count());
    hour = static_cast<int>(clock.hours().count());
}

bool SerializeDateTime::IsUnset() const {
    // A real midnight is not mistaken for an unset time, since its day, month and year are not 0.
    return day == 0 && month == 0 && year == 0 && second == 0 && minute == 0 && hour == 0;
}

std::optional<DateTime> SerializeDateTime::ToDatetime() const {
    // An unset time must give a value and not `nullopt`, because `Instance` refuses a record with
    // any unreadable slot, and later slots are still unset early in the first cycle.
    if (IsUnset()) return DateTime::FromDate(1, 1, 1);
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month(month), std::chrono::day(day)};
    const bool isClock = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    // `ok()` refuses days that the month lacks, such as 30 February, before the numbers reach
    // `FromDate`.
    if (year < 1 || month < 1 || day < 1 || !date.ok() || !isClock) return std::nullopt;
    return DateTime::FromDate(year, month, day, hour, minute, second);
}

std::string SerializeDateTime::ToString() const { return ToJson(*this).dump(); }

DailyGift DailyGift::Instance() {
    const std::string text = Preferences::GetText(kKey);
    // An empty text or a bare `{}` means that nothing is stored yet, so it gives a fresh record
    // without logging an error.
    if (text.size() <= 2) return {};
    try {
        const Json json = Json::parse(text);
        DailyGift gift;
        gift.firstOpen = ReadTime(json.at("firstOpen"));
        gift.secondOpen = ReadTime(json.at("secondOpen"));
        gift.thirdOpen = ReadTime(json.at("thirdOpen"));
        gift.OpenTime = json.at("OpenTime").get<int>();
        const bool isReadable = gift.OpenTime >= 0 && gift.firstOpen.ToDatetime() && gift.secondOpen.ToDatetime() &&
                                gift.thirdOpen.ToDatetime();
        if (isReadable) return gift;
        Log::Error("The stored daily gift holds no real times, so a new cycle starts");
    } catch (const Json::exception& error) {
        Log::Error("The stored daily gift is unreadable, so a new cycle starts: {}", error.what());
    }
    return {};
}

// With one gift opened, 100 s gives false, 300 s gives true for the second gift, and 86400 s also
// gives true but as the first gift of a new cycle. The reset stays in memory until `Open` saves
// it.
bool DailyGift::IsAvailable() {
    if (OpenTime == 0) return true;
    if (OpenTime == 1) {
        const double since = SecondsSince(firstOpen);
        if (since >= kDay) OpenTime = 0;
        return since >= kSecondWait;
    }
    const double sinceSecond = SecondsSince(secondOpen);
    // This covers both two and three opened gifts. If the second came 300 s into the cycle and the
    // third at 900 s, the new cycle starts at 86700 s.
    if (sinceSecond >= kDay) {
        OpenTime = 0;
        return true;
    }
    if (OpenTime == 2) return sinceSecond >= kThirdWait;
    return SecondsSince(thirdOpen) >= kDay;
}

// Does not check the wait itself, so call it only after `IsAvailable` has returned true. The stamp
// is chosen before the counter moves: with one gift opened, `secondOpen` is set and `OpenTime`
// becomes 2.
void DailyGift::Open() {
    const SerializeDateTime now{Time::GetNow()};
    switch (OpenTime) {
        case 0: firstOpen = now; break;
        case 1: secondOpen = now; break;
        case 2: thirdOpen = now; break;
        default: OpenTime = 0; break;
    }
    ++OpenTime;
    Save();
}

int DailyGift::TimeToNextOpen() const {
    if (OpenTime == 0) return 0;
    const auto [wait, since] = OpenTime == 1   ? std::pair{kSecondWait, SecondsSince(firstOpen)}
                               : OpenTime == 2 ? std::pair{kThirdWait, SecondsSince(secondOpen)}
                                               : std::pair{kDay, SecondsSince(thirdOpen)};
    // Flooring the elapsed time rounds the remainder up: after 299.5 s of a 300 s wait it still
    // gives 1, so 0 appears only once the wait is over. The upper limit keeps the cast in range
    // when a stamp lies in the future.
    return static_cast<int>(std::clamp(wait - std::floor(since), 0.0, kLongestWait));
}

std::string DailyGift::ToString() const {
    const Json json{{"firstOpen", ToJson(firstOpen)},
                    {"secondOpen", ToJson(secondOpen)},
                    {"thirdOpen", ToJson(thirdOpen)},
                    {"OpenTime", OpenTime}};
    return json.dump();
}

void DailyGift::Save() const { Preferences::SetText(kKey, ToString()); }

CONTENT_TYPE(DailyGiftUI);

void DailyGiftUI::Describe(Schema<DailyGiftUI>& schema) {
    schema.Required("btnReward", &DailyGiftUI::btnReward);
    schema.Required("timer", &DailyGiftUI::timer);
    schema.Required("glow", &DailyGiftUI::glow);
    schema.Required("scaleAnim", &DailyGiftUI::scaleAnim);
}

std::string DailyGiftUI::FormatCountdown(int seconds) {
    // From an hour up the seconds are dropped, so 3725 gives "1h 2m": 3725 % 3600 is 125, and 125
    // / 60 is 2.
    if (seconds >= 3600) return fmt::format("{0}h {1}m", seconds / 3600, seconds % 3600 / 60);
    if (seconds < 60) return fmt::format("{0}s", seconds);
    return fmt::format("{0}m {1}s", seconds / 60, seconds % 60);
}

void DailyGiftUI::OnFirstFrame() {
    // The button works on its own copy from here on and does not read the store again.
    dailyGift = DailyGift::Instance();
    btnReward->onClick.Add(this, &DailyGiftUI::OnClickReward);
}

void DailyGiftUI::OnFrame() {
    if (dailyGift.IsAvailable()) {
        // The button and glow are switched only on the change to ready, not on every ready frame.
        if (!btnReward->interactable) {
            btnReward->interactable = true;
            glow->SetActive(true);
        }
        timer->text = "Free!";
        scaleAnim->Play();
        return;
    }
    timer->text = FormatCountdown(dailyGift.TimeToNextOpen());
    btnReward->interactable = false;
    glow->SetActive(false);
    // Puts the button back to full size, so that it does not wait at whatever scale it had.
    btnReward->Object().SetLocalScale(Vec3{1, 1, 1});
    scaleAnim->Pause();
}

void DailyGiftUI::OnClickReward() {
    // The opening is saved before the reward is shown, so closing the game at the popup does not
    // make the same gift available again. The next frame then finds the new wait running and
    // disables the button.
    dailyGift.Open();
    RewardEndGame reward;
    reward.Type = TypeEquipment::COIN;
    reward.Id = 0;
    reward.NumberCoinReplace = Random::Range(200, 500);
    GameManager::Instance->uiController->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
}

}  // namespace fennick
