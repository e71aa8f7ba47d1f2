/*
 * Runs the one-use bonuses of the play screen, from sliding their buttons in to applying their
 * effects. On its first frame each bonus adds actions to the game's states: entering the prepare
 * or revive state calls OnStart, and entering the end or lobby state calls OnEnd. A click on an
 * unused bonus applies it, records the use under its id and turns on the badge. The player data
 * holds that record, and isAds is a copy that SetupAds refreshes. The derived bonuses differ in
 * when they show and in what Apply does.
 */
#include "game/screens/bonuses/bonus.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/enum_uti.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/state/fsm_state.h"
#include "game/world/collectibles/collector.h"

namespace fennick {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kEyeSeconds = 10;
constexpr Color kUsedIcon{0.2f, 0.2f, 0.2f, 1};

// Needs a level with a living player, so call it only once a countdown has begun, not from the
// lobby.
Character& Player() { return *LevelManager::Instance->player; }

}  // namespace

CONTENT_TYPE(EyeBonus);
CONTENT_TYPE(InvisibleBonusUI);
CONTENT_TYPE(StealthUI);
CONTENT_TYPE(WeaponBonusUI);

void Bonus::Describe(Schema<Bonus>& schema) {
    schema.Required("button", &Bonus::button);
    schema.Field("hideX", &Bonus::hideX);
    schema.Field("showX", &Bonus::showX);
}

void EyeBonus::Describe(Schema<EyeBonus>& schema) {
    schema.Extends<Bonus>();
    schema.Required("imgIcon", &EyeBonus::imgIcon);
    schema.Required("txtTime", &EyeBonus::txtTime);
}

void InvisibleBonusUI::Describe(Schema<InvisibleBonusUI>& schema) { schema.Extends<Bonus>(); }
void StealthUI::Describe(Schema<StealthUI>& schema) { schema.Extends<Bonus>(); }

void WeaponBonusUI::Describe(Schema<WeaponBonusUI>& schema) {
    schema.Extends<Bonus>();
    schema.Field("randomRoles", &WeaponBonusUI::randomRoles);
}

void Bonus::OnFirstFrame() {
    rectTransform = Find<Element>();
    button->onClick.Add(this, &Bonus::OnClickBtn);

    // The actions hold on to this bonus only while it lives, and leave their states with it.
    const GameFSM& game = *GameManager::Instance->GameStateController;
    // The state is given a reference while this bonus keeps ownership, so an action must be
    // removed from its state before it is freed.
    const auto add = [this](const Ref<FSMState>& state, std::unique_ptr<FSMAction> action) {
        state->AddAction(*action);
        actions.push_back(std::move(action));
    };
    add(game.prepareStartGameState, std::make_unique<BonusPreStart>(game.prepareStartGameState, *this));
    add(game.reviveGameState, std::make_unique<BonusPreStart>(game.reviveGameState, *this));
    add(game.endGameState, std::make_unique<BonusEndGame>(game.endGameState, *this));
    // A level quit from the pause screen never ends, and its player is gone by the time the lobby shows.
    add(game.lobbyGameState, std::make_unique<BonusEndGame>(game.lobbyGameState, *this));

    // The badge is set from the saved record before the button is first put away; OnStart brings
    // it back.
    SetupAds();
    Hide();
}

void Bonus::OnDestroy() {
    // At shutdown the manager or its controller may already be gone, and the removal is then
    // skipped.
    if (GameManager::Instance && GameManager::Instance->GameStateController) {
        for (const std::unique_ptr<FSMAction>& action : actions) action->GetOwner()->RemoveAction(*action);
    }
    actions.clear();
}

void Bonus::Show() { SlideTo(showX, true); }
void Bonus::Hide() { SlideTo(hideX, false); }

// Out of the way, the button is put away whole, so that nothing is left to touch off the screen's edge.
void Bonus::SlideTo(float x, bool isIn) {
    // A slide still under way is killed first. Otherwise a Hide overtaken by Show would go on
    // pulling the button out and then deactivate it.
    Tweens::Kill(rectTransform);
    if (isIn) Object().SetActive(true);
    const Ref<Element> element = rectTransform;
    Tween slide = Tweens::To(
                      element, [element] { return element->GetOffset().x; },
                      [element](float value) {
                          element->SetOffset({value, element->GetOffset().y});
                      },
                      x, kSlideSeconds)
                      .SetEase(isIn ? Ease::OutBack : Ease::InBack);
    // Deactivation waits for the end of the slide, since an inactive object would vanish at once.
    if (!isIn) slide.OnComplete(this, [this] { Object().SetActive(false); });
}

// The record is looked up by the string from GetId, so changing an id makes a used bonus count as
// unused.
bool Bonus::IsAds() const { return PlayerDataManager::Instance->GetBonus(GetId()); }
void Bonus::SetAds() const { PlayerDataManager::Instance->SetBonus(GetId()); }

void Bonus::SetupAds() {
    isAds = IsAds();
    // The first child of the button is the badge. A button without children goes without one.
    if (button->Object().GetChildCount() > 0) button->Object().GetChild(0).SetActive(isAds);
}

void Bonus::OnClickBtn() {
    if (isAds) {
        SoundManager::GetInstance()->PlaySoundButton();
        return;
    }
    // The use is recorded after Apply, and SetupAds then reads it back, so the next tap takes the
    // branch above.
    Apply();
    SetAds();
    SetupAds();
}

// Undoes what Apply did to the icon, the timer text and the button. It serves both the start of a
// countdown and the end of the ten seconds.
void EyeBonus::Show() {
    SetupAds();
    imgIcon->color = kWhite;
    txtTime->SetActive(false);
    button->interactable = true;
    Bonus::Show();
}

void EyeBonus::SetActive(bool active) {
    // Events go out only on a real change, so each show event is followed by a hide event before
    // another show.
    if (std::exchange(isActive, active) == active) return;
    if (active) {
        EventBroker::GetInstance()->EmitShowEnemy();
    } else {
        EventBroker::GetInstance()->EmitHideEnemy();
    }
}

void EyeBonus::Apply() {
    SetActive(true);
    // The handle is kept so that OnEnd can stop the sequence early.
    countdown = Run(CountDown());
    imgIcon->color = kUsedIcon;
    if (button->Object().GetChildCount() > 0) button->Object().GetChild(0).SetActive(false);
    txtTime->SetActive(true);
    button->interactable = false;
}

Sequence EyeBonus::CountDown() {
    for (time = kEyeSeconds; time > 0; time -= Time::GetDelta()) {
        // The time is rounded to a whole number: 9.6 reads as 10, and the last 0.4 seconds read as
        // 0.
        txtTime->text = fmt::format("{:.0f}", time);
        co_await NextFrame();
    }
    SetActive(false);
    Show();
}

void EyeBonus::OnEnd() {
    if (isActive) {
        // Left running, the countdown would finish by calling Show and slide the button back in
        // after the level is over.
        countdown.Stop();
        SetActive(false);
    }
    Hide();
}

void InvisibleBonusUI::Apply() {
    // Both resources stack once at most. The first has no time limit, and the second uses an
    // infinite amount.
    Collector& collector = *Player().collector;
    collector.AddResource(
        {.collectibleType = CollectibleType::Invisible, .amount = 1, .effectiveTime = kInfinity, .maxStack = 1});
    collector.AddResource({.collectibleType = CollectibleType::ReduceDetectRange, .amount = kInfinity, .maxStack = 1});
    Hide();
}

void StealthUI::Apply() {
    Player().collector->AddResource({.collectibleType = CollectibleType::Stealth, .amount = 1, .maxStack = 1});
    Hide();
}

void WeaponBonusUI::OnStart() {
    // The role is checked at each countdown, so the button follows whatever the player is this
    // time.
    if (EnumUti::IsHuman(Player().role)) {
        Show();
    } else {
        Hide();
    }
}

void WeaponBonusUI::Apply() {
    Hide();
    // The fallback is written into the field, so an empty list is filled once and later uses draw
    // from the same three roles.
    if (randomRoles.empty()) randomRoles = {Role::Bat, Role::Sword, Role::M16};
    const Role role = randomRoles.at(Random::Range(0, static_cast<int>(randomRoles.size())));
    // The role and the weapon model are changed separately, and both calls need the same role to
    // agree.
    Player().SetRole(role);
    Player().skinChanger->ChangeWeapon(role);
}

}  // namespace fennick
