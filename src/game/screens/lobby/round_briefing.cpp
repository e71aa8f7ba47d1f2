/*
 * Fits a screen to the round each time it is enabled, choosing objects by the player's side and
 * filling in the portrait and texts. OnCreate must have saved the text patterns first, because
 * OnEnable formats from them.
 */
#include "game/screens/lobby/round_briefing.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/roles/enum_uti.h"
#include "game/data/shop/data_texture.h"
#include "game/house/mode/chase_level_data.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {

CONTENT_TYPE(RoundBriefing);

void RoundBriefing::Describe(Schema<RoundBriefing>& schema) {
    schema.Field("forHider", &RoundBriefing::forHider);
    schema.Field("forSeeker", &RoundBriefing::forSeeker);
    schema.Field("portrait", &RoundBriefing::portrait);
    schema.Field("texts", &RoundBriefing::texts);
}

void RoundBriefing::OnCreate() {
    // The texts are overwritten at each showing, so their placeholders survive only in this copy,
    // which is matched to them by index.
    for (const Ref<Text>& text : texts) patterns.push_back(text->text);
}

void RoundBriefing::OnEnable() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return;
    const ChaseLevelData::LevelInfo& round = level->chaseLevelData->GetCurrentLevel();
    // A win has already moved the record on by the time its screen opens.
    const Role role = level->player ? level->playerRole : round.targetRole;

    for (const Ref<SceneObject>& object : forHider) object->SetActive(EnumUti::IsPropTeam(role));
    for (const Ref<SceneObject>& object : forSeeker) object->SetActive(!EnumUti::IsPropTeam(role));
    if (portrait)
        portrait->texture = PlayerDataManager::Instance->dataTexture->ListIconRoles.at(static_cast<int>(role));

    // Rounding to whole seconds before the split keeps both parts in step: 89.6 becomes 90, then 1
    // minute and 30 seconds.
    const int seconds = RoundToInt(round.timeLimit);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The pattern is known only at run time. fmt ignores arguments that a pattern leaves out,
        // but throws on a placeholder with an unknown name.
        texts[i]->text = fmt::format(fmt::runtime(patterns[i]), fmt::arg("role", ToString(role)),
                                     fmt::arg("round", FennickGameManager::GetCurrentChaseLevel() + 1),
                                     fmt::arg("pets", round.petAmount),
                                     fmt::arg("time", Helper::FormatTime(seconds / 60, seconds % 60)));
    }
}

}  // namespace fennick
