/*
 * Deals random roles to a scrolling row of cards and hands the player's choice to the level. A tap
 * only remembers its card; OnVideoReward later forces that card's role on the level, while
 * OnClickBtnNoThanks turns the forcing off. Both lead to SHOW_ROLE unless a level is loading.
 * Arrows and scrollbar share one value from 0 to 1, and its change handler decides which arrows
 * show.
 */
#include "game/screens/lobby/popup_choose_role.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/data/roles/role_data.h"
#include "game/data/shop/data_texture.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {
namespace {

constexpr float kScrollSeconds = 0.4f;
constexpr float kCardAlpha = 0.75f;
constexpr float kBrightestShade = 0.2f;

/// A dark colour of any hue and saturation.
Color DrawShade() {
    const float hue = Random::Value(), saturation = Random::Value(), brightness = Random::Range(0.f, kBrightestShade);
    // Turns the hue into a pure colour. Hue 0 gives (0, 4, 2), then (3, 1, 1) after the
    // subtraction and abs, then (2, 0, 0), which is clamped to red, (1, 0, 0).
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.f) - 3.f) - 1.f, 0.f, 1.f);
    // With brightness at most kBrightestShade, adding the shade lifts no channel of a role's
    // colour by more than 0.2.
    return Color::From(Vec4(glm::mix(kOne, pure, saturation) * brightness, 0));
}

}  // namespace

CONTENT_TYPE(RoleChooserItem);
CONTENT_TYPE(PopupChooseRole);

void RoleChooserItem::Describe(Schema<RoleChooserItem>& schema) {
    schema.Required("button", &RoleChooserItem::button);
    schema.Required("imageRole", &RoleChooserItem::imageRole);
    schema.Required("textMesh", &RoleChooserItem::textMesh);
}

void RoleChooserItem::Init(Role newRole) {
    role = newRole;
    const int index = static_cast<int>(role);
    // The role's number indexes both the role data and the icons, so both lists must follow the
    // order of Role.
    button->Find<Image>()->color =
        (GameManager::Instance->roleDatas.at(index)->color + DrawShade()).WithAlpha(kCardAlpha);
    textMesh->text = ToString(role);
    imageRole->texture = PlayerDataManager::Instance->dataTexture->ListIconRoles.at(index);
}

void PopupChooseRole::Describe(Schema<PopupChooseRole>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("roleChooserItems", &PopupChooseRole::roleChooserItems);
    schema.Required("btNoThanks", &PopupChooseRole::btNoThanks);
    schema.Required("scrollbar", &PopupChooseRole::scrollbar);
    schema.Required("arrowLeft", &PopupChooseRole::arrowLeft);
    schema.Required("arrowRight", &PopupChooseRole::arrowRight);
    schema.Required("cardsInView", &PopupChooseRole::cardsInView);
    schema.Operation("ResetScrollbar", &PopupChooseRole::ResetScrollbar);
}

void PopupChooseRole::OnFirstFrame() {
    btNoThanks->onClick.Add(this, &PopupChooseRole::OnClickBtnNoThanks);
    scrollbar->onValueChanged.Add(this, &PopupChooseRole::OnScrollBarChangeValue);
    arrowLeft->onClick.Add(this, &PopupChooseRole::OnClickBtnArrowLeft);
    arrowRight->onClick.Add(this, &PopupChooseRole::OnClickBtnArrowRight);
    // Called once by hand so that the arrows fit the starting position before the scrollbar first
    // reports a change.
    OnScrollBarChangeValue(scrollbar->GetValue());
}

void PopupChooseRole::Show(bool isShown, bool /*isHideMain*/) {
    Log::Info("ChooseRole");
    UICanvas::Show(isShown, false);
    if (!isShow) return;
    for (const Ref<RoleChooserItem>& item : roleChooserItems) {
        item->Init(GetChoosableRole());
        // The cards are reused at each opening. Without this, a tap would also run the listeners
        // added by earlier openings.
        item->button->onClick.RemoveAllListeners();
        item->button->onClick.Add(this, [this, item] { OnRoleChosen(item); });
    }
}

void PopupChooseRole::InitListRole() {
    // Relies on the roles from Daddy to Pig having consecutive numbers.
    for (int role = static_cast<int>(Role::Daddy); role <= static_cast<int>(Role::Pig); ++role) {
        choosableRoles.push_back(static_cast<Role>(role));
    }
}

Role PopupChooseRole::GetChoosableRole() {
    // The pool outlives an opening and is refilled only when it has run out, so roles left over
    // are dealt first next time.
    if (choosableRoles.empty()) InitListRole();
    return ListUlti::TakeRandom(choosableRoles);
}

void PopupChooseRole::OnClickBtnNoThanks() {
    GameManager& game = *GameManager::Instance;
    if (game.IsLevelLoading) return;
    game.GetCurrentLevelManager()->isForcePlayerRole = false;
    game.GameStateController->ChangeState(GameState::SHOW_ROLE);
    OnBackPressed();
}

void PopupChooseRole::OnVideoReward(int /*x*/) {
    OnBackPressed();
    GameManager& game = *GameManager::Instance;
    if (game.IsLevelLoading) return;
    game.GetCurrentLevelManager()->isForcePlayerRole = true;
    // Reads the card that OnRoleChosen remembered, so a card must have been tapped before this
    // runs.
    game.GetCurrentLevelManager()->playerRole = roleChosenItem->role;
    game.GameStateController->ChangeState(GameState::SHOW_ROLE);
}

void PopupChooseRole::OnScrollBarChangeValue(float value) {
    arrowLeft->SetActive(value > 0.01f);
    arrowRight->SetActive(value < 0.99f);
}

void PopupChooseRole::ScrollBy(int cards) {
    // The number of one-card moves from end to end: 12 cards with 3 in view give 9. The lower
    // limit of 1 prevents a division by zero when all the cards fit.
    const float steps = static_cast<float>(std::max(static_cast<int>(roleChooserItems.size()) - cardsInView, 1));
    const float from = scrollbar->GetValue();
    // Rounding starts the move from the nearest whole card, even after a free drag. With 9 steps,
    // 0.4 becomes 3.6, rounds to 4, and one card to the right gives 5 / 9, about 0.56. The clamp
    // stops the row at its ends.
    const float to = Clamp01((std::round(from * steps) + cards) / steps);
    // Two running tweens would both set the scrollbar, so the old one ends first and the new one
    // starts from wherever it had got to.
    currentTween.Kill();
    currentTween = Tweens::Number(this, from, to, kScrollSeconds, [this](float value) { scrollbar->SetValue(value); });
}

Sequence PopupChooseRole::ResetScrollbar() {
    co_await NextFrame();
    scrollbar->SetValue(0);
}

}  // namespace fennick
