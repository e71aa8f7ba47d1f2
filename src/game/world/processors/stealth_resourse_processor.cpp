/*
 * Hides a character under a box while it stands still and lifts the box when it moves. The
 * character's state machine drives EnterStealth and LeaveStealth, with isInStealthMode guarding
 * the switch between them. Death, level end, expiry and Clear lead to Unequip, which ends hiding
 * before it gives the box up. Once isEquipped is false, later reports of standing still have no
 * effect.
 */
#include "game/world/processors/stealth_resourse_processor.h"

#include "game/characters/actor/character.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/world/collectibles/collector.h"
#include "game/world/processors/stealth_box.h"

namespace fennick {

StealthResourseProcessor::StealthResourseProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    constexpr float kBeyondAllHearing = 10001;
    // A collector that already holds stealth gets no second box: this processor then stays
    // unequipped and adds no listeners.
    if (collector.GetResource(CollectibleType::Stealth) > 0) return;

    invisibleResource = {CollectibleType::ReduceDetectRange, kBeyondAllHearing, resource.amount, 1};
    const Ref<Character> wearer = collector.character;
    stealthBox = StealthBox::Equip(wearer);
    isEquipped = true;

    WatchMovement();
    // A new role may bring another state machine, so the movement listeners are added again.
    Character::OnRoleChanged.Add(this, [this, wearer](const Ref<Character>& changed, Role) {
        if (changed == wearer && isEquipped) WatchMovement();
    });
    Character::OnDie.Add(this, [this, wearer](const Ref<Character>& victim, const Ref<Character>&) {
        if (victim == wearer) Unequip();
    });
    // This clears and frees the processor itself.
    const auto removeStealth = [&collector] { collector.RemoveResource(CollectibleType::Stealth); };
    wearer->OnRenew.Add(this, removeStealth);
    wearer->OnRevive.Add(this, removeStealth);
    GameManager::Instance->OnLevelEnd.Add(this, [this] { Unequip(); });
    if (!resource.IsLasting()) expiry = CallAfter(this, resource.effectiveTime, [this] { Unequip(); });
}

void StealthResourseProcessor::Clear() {
    CollectibleResourceProcessor::Clear();
    Unequip();
}

StealthBox& StealthResourseProcessor::GetStealthBox() {
    // A held box that has been switched off counts as gone, and another is equipped in its place.
    if (!stealthBox || !stealthBox->Object().IsActiveSelf()) stealthBox = StealthBox::Equip(collector.character);
    return *stealthBox;
}

void StealthResourseProcessor::WatchMovement() {
    const std::shared_ptr<CharacterFSM> machine = GetCharacter().characterFSM;
    if (!machine) return;
    machine->OnStandingStill.Add(this, [this] { EnterStealth(); });
    machine->OnMoving.Add(this, [this] { LeaveStealth(); });
}

void StealthResourseProcessor::EnterStealth() {
    // The machine reports on every step, and a spell must not start afresh with each.
    if (isInStealthMode || !isEquipped || !IsAvailable()) return;
    isInStealthMode = true;
    // LeaveStealth undoes this, the box and the resource as a set, so a step added here needs its
    // counterpart there.
    GetCharacter().SetCanDie(false);
    GetStealthBox().EnterStealthMode();
    collector.AddResource(invisibleResource);
}

void StealthResourseProcessor::LeaveStealth() {
    if (!std::exchange(isInStealthMode, false)) return;
    GetCharacter().SetCanDie(true);
    GetStealthBox().DisableStealthMode();
    collector.RemoveResource(invisibleResource);
}

void StealthResourseProcessor::Unequip() {
    // Clearing the flag first makes a second call do nothing. LeaveStealth must run before the box
    // is dropped, for it reaches the box through GetStealthBox, which would equip a new one if
    // stealthBox were already null.
    if (!std::exchange(isEquipped, false)) return;
    LeaveStealth();
    if (stealthBox) stealthBox->Despawn();
    stealthBox = nullptr;
    expiry.Stop();
}

}  // namespace fennick
