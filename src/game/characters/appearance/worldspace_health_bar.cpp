/*
 * Keeps a bar above a character in step with its health: every frame it is coloured by side,
 * filled, turned to the camera, and hidden when there is nothing to tell. The player's own bar
 * stays hidden.
 */
#include "game/characters/appearance/worldspace_health_bar.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"

namespace fennick {

void WorldspaceHealthBar::Describe(Schema<WorldspaceHealthBar>& schema) {
    schema.Required("health", &WorldspaceHealthBar::health);
    schema.Required("healthBarImage", &WorldspaceHealthBar::healthBarImage);
    schema.Required("healthBarPivot", &WorldspaceHealthBar::healthBarPivot);
    schema.Field("hideFullHealthBar", &WorldspaceHealthBar::hideFullHealthBar);
}

void WorldspaceHealthBar::Init(const Ref<Character>& owner) {
    character = owner;
    ColorByAlliance();
}

// The search replaces the owner that an earlier `Init` gave.
void WorldspaceHealthBar::OnFirstFrame() { character = Object().FindInParents<Character>(); }

void WorldspaceHealthBar::OnFrame() {
    if (character->IsPlayer()) {
        healthBarPivot->SetActive(false);
        return;
    }
    // Repeated every frame, so a change of side, or a player who appears late, shows at once.
    ColorByAlliance();
    const float fill = health->GetRatio();
    healthBarImage->fillAmount = fill;
    if (const Ref<Camera> camera = Camera::GetMain()) healthBarPivot->LookAt(camera->GetPosition());
    // A fill of 0.4 shows the bar; 0 and 1 both hide it, so the dead have none either.
    if (hideFullHealthBar) healthBarPivot->SetActive(fill > 0 && fill < 1);
}

void WorldspaceHealthBar::ColorByAlliance() {
    constexpr Color kAlly{0, 0.5f, 1, 1};
    constexpr Color kEnemy{1, 40 / 255.f, 40 / 255.f, 1};
    const Ref<LevelManager> level = LevelManager::Instance;
    // Until there is a player to compare with, the image keeps its colour.
    if (!level || !level->player) return;
    healthBarImage->color = level->rulesController->IsAlly(level->player, character) ? kAlly : kEnemy;
}

CONTENT_TYPE(WorldspaceHealthBar);

}  // namespace fennick
