/*
 * Fills the rows of the in-level and final rankings from entries that the caller has already put
 * in order, and crosses out portraits in the kill strip. UiLeaderBoardIngame hands each entry to a
 * row, which formats its own labels. The final rows also look up their gold in the reward data of
 * PlayerDataManager, which must exist by then.
 */
#include "game/screens/hud/ui_leaderboard.h"

#include <fmt/format.h>

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_rewards.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(ElementLeaderboard);
CONTENT_TYPE(ElementLeaderboardEndgame);
CONTENT_TYPE(UiLeaderBoardIngame);
CONTENT_TYPE(UIKillCounter);
CONTENT_TYPE(UIKillCounterItem);

std::string FormatLeaderboardScale(float scale) {
    // Two decimals are always written, so the trimming of zeros stops at the point at the latest
    // and never eats into the whole number: 1.50 gives x1.5, and 10.00 shrinks to "10." and then
    // x10.
    std::string digits = fmt::format("{:.2f}", scale);
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return "x" + digits;
}

void ElementLeaderboard::Describe(Schema<ElementLeaderboard>& schema) {
    schema.Required("txtRank", &ElementLeaderboard::txtRank);
    schema.Required("txtScale", &ElementLeaderboard::txtScale);
    schema.Required("txtName", &ElementLeaderboard::txtName);
}

void ElementLeaderboard::SetLayout(const InfoElementLeaderboard& data) {
    txtRank->text = fmt::format("#{}", data.Rank);
    txtScale->text = FormatLeaderboardScale(data.Scale);
    txtName->text = data.Name;
}

void ElementLeaderboardEndgame::Describe(Schema<ElementLeaderboardEndgame>& schema) {
    schema.Required("txtRank", &ElementLeaderboardEndgame::txtRank);
    schema.Required("txtName", &ElementLeaderboardEndgame::txtName);
    schema.Required("txtGold", &ElementLeaderboardEndgame::txtGold);
}

void ElementLeaderboardEndgame::SetLayout(const InfoElementLeaderboard& data) {
    // The podium gets the hash; the rest are plain places.
    constexpr int kPodium = 3;
    // Place 3 reads "#3", place 4 just "4".
    txtRank->text = data.Rank <= kPodium ? fmt::format("#{}", data.Rank) : std::to_string(data.Rank);
    txtName->text = data.Name;
    const std::vector<int>& golds = PlayerDataManager::Instance->dataRewardLeaderBoard->ListRewardGolds;
    // Ranks count from 1 and the list from 0, so rank 1 reads entry 0. A rank below 1 or past the
    // end of the list makes at() throw.
    txtGold->text = fmt::format("+{}", golds.at(static_cast<std::size_t>(data.Rank - 1)));
}

void UiLeaderBoardIngame::Describe(Schema<UiLeaderBoardIngame>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("ListElementLeaderboards", &UiLeaderBoardIngame::ListElementLeaderboards);
    schema.Required("myElementLeaderboard", &UiLeaderBoardIngame::myElementLeaderboard);
}

void UiLeaderBoardIngame::SetLayout(const std::vector<InfoElementLeaderboard>& list) {
    constexpr std::size_t kLeaders = 3;
    // Rows and entries pair up by index, and at() throws if the list is shorter than the rows.
    for (std::size_t i = 0; i < ListElementLeaderboards.size(); ++i) ListElementLeaderboards[i]->SetLayout(list.at(i));
    const bool hasNext = list.size() > kLeaders;
    // Index 3 is the fourth entry. With three entries or fewer there is none, and the extra row is
    // hidden instead of keeping old text.
    if (hasNext) myElementLeaderboard->SetLayout(list[kLeaders]);
    myElementLeaderboard->Object().SetActive(hasNext);
}

void UIKillCounter::Describe(Schema<UIKillCounter>&) {}

void UIKillCounterItem::Describe(Schema<UIKillCounterItem>& schema) {
    schema.Required("imgDead", &UIKillCounterItem::imgDead);
    schema.Operation("SetAlive", &UIKillCounterItem::SetAlive);
}

void UIKillCounterItem::SetAlive(bool isAlive) {
    constexpr float kPunch = 1.3f;
    constexpr float kPunchSeconds = 0.5f;
    constexpr int kVibrato = 5;
    imgDead->Object().SetActive(!isAlive);
    if (isAlive) return;
    // Ends the previous punch first, so that two never work on the scale of the same image.
    punch.Kill(true);
    punch = Tweens::PunchScale(imgDead->Object(), Vec3(kPunch), kPunchSeconds, kVibrato, 1);
}

}  // namespace fennick
