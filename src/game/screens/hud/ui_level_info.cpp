/*
 * Shows the head count of each side, the time left and, in early levels, a coloured list of names.
 * It subscribes to the broker on its first frame, and the events then drive the labels. A change
 * in the counts also rebuilds the names, which reads the characters and rules of the current
 * LevelManager.
 */
#include "game/screens/hud/ui_level_info.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/screens/hud/ui_remain_time_to_play.h"
#include "game/screens/lobby/name_util.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {
namespace {

constexpr int kLastLevelWithNames = 3;
constexpr Color kPlayerColor{0, 1, 0, 1};

std::string ToHex(Color color) {
    // Clamping first keeps each channel to two digits: 0.2 becomes 51 and prints as 33, while 2 is
    // cut to 1 and prints as FF. Alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

CONTENT_TYPE(UILevelInfo);

void UILevelInfo::Describe(Schema<UILevelInfo>& schema) {
    schema.Required("canvas", &UILevelInfo::canvas);
    schema.Required("timeTxt", &UILevelInfo::timeTxt);
    schema.Required("humanCountTxt", &UILevelInfo::humanCountTxt);
    schema.Required("zombieCountTxt", &UILevelInfo::zombieCountTxt);
    schema.Required("leaderboard", &UILevelInfo::leaderboard);
    schema.Field("allyColor", &UILevelInfo::allyColor);
    schema.Field("enemyColor", &UILevelInfo::enemyColor);
}

void UILevelInfo::OnFirstFrame() {
    EventBroker::GetInstance()->OnUpdateBabyDaddyCount.Add(this, &UILevelInfo::UpdateUI);
    EventBroker::GetInstance()->OnUpdateLevelTimeLeft.Add(this, &UILevelInfo::UpdateTime);
}

void UILevelInfo::Show(bool isShow) {
    canvas->SetActive(isShow);
    leaderboard->SetActive(false);
}

void UILevelInfo::UpdateUI(int babyCount, int daddyCount) {
    humanCountTxt->text = std::to_string(babyCount);
    zombieCountTxt->text = std::to_string(daddyCount);
    // The limit is inclusive: level 3 still rebuilds the names, level 4 does not.
    if (GameManager::Instance->dataLevel->displayLevel <= kLastLevelWithNames) UpdateName();
}

void UILevelInfo::UpdateTime(float timeLeft) {
    // Updates on even frames are dropped, so the text is rebuilt on every other frame at most.
    if (Time::GetFrame() % 2 == 0) return;
    // Fractions are cut off, not rounded: 125.7 becomes 125, shown as 2 minutes and 5 seconds.
    const int seconds = static_cast<int>(timeLeft);
    timeTxt->text = Helper::FormatTime(seconds / 60, seconds % 60);
}

void UILevelInfo::UpdateName() {
    leaderboard->text.clear();
    for (const Ref<Character>& character : LevelManager::Instance->characters) {
        if (!character) continue;
        // Testing the text and not an index keeps blank lines out when the first characters are
        // empty references.
        if (!leaderboard->text.empty()) leaderboard->text += '\n';
        leaderboard->text += NameLine(character);
    }
}

std::string UILevelInfo::NameLine(const Ref<Character>& character) const {
    const LevelManager& level = *LevelManager::Instance;
    const Color side = level.rulesController->IsAlly(level.player, character) ? allyColor : enemyColor;
    const std::string name = NameUtil::GetName(character);
    // The player's own line is green whichever side it is on, and the dead are struck through
    // inside their colour.
    return fmt::format("<color=#{}>{}</color>", ToHex(character->IsPlayer() ? kPlayerColor : side),
                       character->isAlive ? name : "<s>" + name + "</s>");
}

void UILevelInfo::RunFxOverTime() { PunchClock(*timeTxt); }

}  // namespace fennick
