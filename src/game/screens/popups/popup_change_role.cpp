/*
 * Interrupts play with an offer of weapons or items, chosen by whether the player's current role
 * is human. Opening draws a weapon for each chooser from a pool that carries over between
 * showings, then flags the game as paused and pauses it shortly after. Tapping an offer just
 * records it; OnVideoReward closes the popup and equips the recorded one. Closing undoes the
 * pause, so both ways out go through the hiding branch of Show.
 */
#include "game/screens/popups/popup_change_role.h"

#include <algorithm>

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/data/roles/enum_uti.h"
#include "game/screens/lobby/popup_choose_role.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/weapons/arms/raycast_weapon.h"
#include "game/world/quests/side_quest_manager.h"

namespace fennick {
namespace {

constexpr float kPauseAfterSeconds = 0.5f;

Role PlayerRole() { return LevelManager::Instance->player->role; }

/// The quests that come with a timed offer.
bool IsTimedOfferQuest(int quest) { return quest == 3 || quest == 4; }

}  // namespace

CONTENT_TYPE(PopupChangeRole);

void PopupChangeRole::Describe(Schema<PopupChangeRole>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("roleChooserItems", &PopupChangeRole::roleChooserItems);
    schema.Required("itemBoosters", &PopupChangeRole::itemBoosters);
    schema.Required("btNoThanks", &PopupChangeRole::btNoThanks);
    schema.Required("RoleSection", &PopupChangeRole::RoleSection);
    schema.Required("ItemSection", &PopupChangeRole::ItemSection);
    schema.Required("timeBoosterRole", &PopupChangeRole::timeBoosterRole);
    schema.Required("timeBoosterItem", &PopupChangeRole::timeBoosterItem);
    schema.Operation("ShowAd", &PopupChangeRole::ShowAd);
    schema.Operation("OnVideoReward", &PopupChangeRole::OnVideoReward);
}

void PopupChangeRole::OnFirstFrame() { btNoThanks->onClick.Add(this, &PopupChangeRole::OnClickBtnNoThanks); }

std::vector<Role> PopupChangeRole::GetPool() {
    using enum Role;
    return {Pistol, ShotGun, M16, SMG, Sniper, Gatling, Bat, Sword};
}

void PopupChangeRole::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (SideQuestManager::Instance && SideQuestManager::Instance->rectMask) {
        SideQuestManager::Instance->rectMask->SetEnabled(isShow);
    }
    GameManager& game = *GameManager::Instance;
    if (!isShow) {
        game.IsPause = false;
        // A popup closed within half a second still has PauseSoon waiting. It is stopped before
        // Resume, or it would pause the game again after the popup has gone.
        StopSequences();
        game.Resume();
        return;
    }

    if (!choosableRoles) choosableRoles.emplace();
    std::vector<Role> offered;
    for (const Ref<RoleChooserItem>& offer : roleChooserItems) {
        // The weapons already drawn for this showing are passed along, so that a refill halfway
        // through cannot repeat one of them.
        offered.push_back(GetExludeRole(offered));
        offer->Init(offered.back());
        // The choosers are reused, so the listener from the previous showing is removed before a
        // new one is added.
        offer->button->onClick.RemoveAllListeners();
        offer->button->onClick.Add(this, [this, offer] { OnRoleChosen(offer); });
    }
    for (const Ref<SceneObject>& item : itemBoosters) item->SetActive(true);
    timeBoosterRole->SetActive(false);
    timeBoosterItem->SetActive(false);

    const bool isHuman = EnumUti::IsHuman(PlayerRole());
    RoleSection->SetActive(isHuman);
    ItemSection->SetActive(!isHuman);
    // The timer goes with the section that is visible: roles for a human, items otherwise. Both
    // were switched off above, so an earlier showing leaves nothing behind.
    if (SideQuestManager::Instance && IsTimedOfferQuest(SideQuestManager::Instance->currentQuest)) {
        (isHuman ? timeBoosterRole : timeBoosterItem)->SetActive(true);
    }

    game.IsPause = true;
    Run(PauseSoon());
}

Sequence PopupChangeRole::PauseSoon() {
    co_await Seconds(kPauseAfterSeconds);
    GameManager::Instance->Pause();
}

Role PopupChangeRole::GetExludeRole(std::span<const Role> offered) {
    const Role own = PlayerRole();
    const auto refill = [&] {
        choosableRoles = GetPool();
        std::erase_if(*choosableRoles, [&](Role role) { return role == own || std::ranges::count(offered, role); });
    };
    // Weapons are drawn without being put back. If the player holds Pistol and three are offered
    // at a time, the first fill leaves seven and two showings use six. The third showing takes the
    // last one, and the refill then leaves out Pistol and that weapon, which gives six to draw
    // from.
    if (!choosableRoles || choosableRoles->empty()) refill();
    // The player may have switched weapons since the pool was filled, so the current one is taken
    // out again. If it was the last one left, the pool is refilled.
    std::erase(*choosableRoles, own);
    if (choosableRoles->empty()) refill();
    const int index = Random::Range(0, static_cast<int>(choosableRoles->size()));
    const Role role = choosableRoles->at(index);
    choosableRoles->erase(choosableRoles->begin() + index);
    return role;
}

void PopupChangeRole::OnClickBtnNoThanks() {
    if (!GameManager::Instance->IsLevelLoading) GameManager::Instance->ShowInterAdsEndGame("in_game_popup");
    OnBackPressed();
}

void PopupChangeRole::OnVideoReward(int /*x*/) {
    // The popup closes and the game resumes even if no offer was tapped; in that case the weapon
    // stays as it is.
    Show(false, true);
    if (!roleChosenItem) return;
    CharacterWeaponManager& slot = *LevelManager::Instance->player->characterWeaponManager;
    slot.SwitchWeapon(roleChosenItem->role);
    // Melee or other weapons that are not a RaycastWeapon give a null pointer here and skip the
    // damage call.
    if (auto* gun = dynamic_cast<RaycastWeapon*>(slot.weapon.get())) gun->SetOriginalDamageBareme();
}

}  // namespace fennick
