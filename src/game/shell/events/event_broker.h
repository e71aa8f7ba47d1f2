/*
 * Gathers the game's events in one object, so that a sender and a listener need to know only this
 * hub. Listeners add themselves to the public events, usually with an owner, and senders call the
 * matching Emit method, which raises the event with its arguments in the same order. The object is
 * kept across scene loads, so a listener from an unloaded scene has to be removed, by its owner or
 * by RemoveAllListeners.
 */
#pragma once

#include "game/shell/made_on_first_use.h"

namespace fennick {

// A forward declaration is enough here, as the events carry characters by Ref.
class Character;

/// The chase levels' channels, on which systems that do not know each other meet. It outlasts every scene.
class EventBroker : public MadeOnFirstUse<EventBroker> {
public:
    static constexpr char kAddress[] = "System/EventBroker";

    /// With the attacker, then the victim.
    using FightEvent = Event<Ref<Character>, Ref<Character>>;

    // RemoveAllListeners empties this channel and OnCapture.
    FightEvent OnCombat;
    FightEvent OnCapture;
    // Unlike the two above, this channel keeps its listeners through RemoveAllListeners, so its
    // subscribers must remove themselves.
    FightEvent OnFinishCapture;
    Event<> OnOpenBigRadar;
    Event<> OnCloseBigRadar;
    /// With the room's index.
    Event<int> OnOpenRoom;
    Event<> OnPutBabyToCrib;
    // GameManager::Revive raises this after it has asked for the REVIVE state, so listeners read
    // that as the current state.
    Event<> OnReviveLevel;
    // This one has no Emit method; a sender raises the event itself.
    Event<> OnEquipBooster;
    Event<> OnPlayerChangeWeapon;
    Event<Ref<SceneObject>> OnLetterCollected;
    // Keys are cleared between levels, while the letter and boba channels beside this one are not.
    Event<Ref<SceneObject>> OnKeyCollected;
    Event<Ref<SceneObject>> OnBobaCollected;
    Event<> OnSideQuestCompleted;
    Event<> OnShowEnemy;
    Event<> OnHideEnemy;
    Event<> OnLoadNewLevel;
    Event<> OnLevelStart;
    // The baby count comes first, then the daddy count; both are plain ints, so a swap would still
    // compile.
    Event<int, int> OnUpdateBabyDaddyCount;
    Event<float> OnUpdateLevelTimeLeft;
    Event<> OnTurnOffFPSTuts;
    Event<> OnShowTutJump;
    Event<Ref<Character>> OnCharacterProp;
    Event<Ref<Character>> OnCharacterUnprop;
    Event<Ref<Character>> OnCharacterInCloset;
    Event<Ref<Character>> OnCharacterOutCloset;
    /// With the chaser.
    Event<Ref<Character>> OnPlayerBeingTargeted;
    Event<> OnReachEntryElevator;
    Event<> OnReachExitElevator;
    Event<> OnDestroyBreakable;
    // LookAtCamera activates its object on this event and deactivates it on OnExitIngameState, so
    // the two need to be raised as a pair.
    Event<> OnEnterIngameState;
    Event<> OnExitIngameState;
    Event<> OnToggleUI;
    Event<> OnExtendQuestTime;

    void EmitCombatEvent(const Ref<Character>& attacker, const Ref<Character>& victim) {
        OnCombat.Raise(attacker, victim);
    }
    void EmitCaptureEvent(const Ref<Character>& attacker, const Ref<Character>& victim) {
        OnCapture.Raise(attacker, victim);
    }
    void EmitFinishCaptureEvent(const Ref<Character>& attacker, const Ref<Character>& victim) {
        OnFinishCapture.Raise(attacker, victim);
    }
    void EmitOpenBigRadar() { OnOpenBigRadar.Raise(); }
    void EmitCloseBigRadar() { OnCloseBigRadar.Raise(); }
    void EmitOpenRoomEvent(int roomIndex) { OnOpenRoom.Raise(roomIndex); }
    void EmitPutBabyToCrib() { OnPutBabyToCrib.Raise(); }
    void EmitReviveLevel() { OnReviveLevel.Raise(); }
    void EmitPlayerChangeWeaponEvent() { OnPlayerChangeWeapon.Raise(); }
    void EmitLetterCollectedEvent(const Ref<SceneObject>& letter) { OnLetterCollected.Raise(letter); }
    void EmitCollectKeyEvent(const Ref<SceneObject>& key) { OnKeyCollected.Raise(key); }
    void EmitBobaCollectedEvent(const Ref<SceneObject>& item) { OnBobaCollected.Raise(item); }
    void EmitSideQuestCompleteEvent() { OnSideQuestCompleted.Raise(); }
    void EmitShowEnemy() { OnShowEnemy.Raise(); }
    void EmitHideEnemy() { OnHideEnemy.Raise(); }
    void EmitLoadNewLevelEvent() { OnLoadNewLevel.Raise(); }
    void EmitStartLevelEvent() { OnLevelStart.Raise(); }
    void EmitUpdateBabyDaddyCount(int baby, int daddy) { OnUpdateBabyDaddyCount.Raise(baby, daddy); }
    void EmitUpdateLevelTimeLeft(float timeLeft) { OnUpdateLevelTimeLeft.Raise(timeLeft); }
    void EmitTurnOffFPSTuts() { OnTurnOffFPSTuts.Raise(); }
    void EmitShowTutJump() { OnShowTutJump.Raise(); }
    void EmitCharacterProp(const Ref<Character>& character) { OnCharacterProp.Raise(character); }
    void EmitCharacterUnprop(const Ref<Character>& character) { OnCharacterUnprop.Raise(character); }
    void EmitCharacterInCloset(const Ref<Character>& character) { OnCharacterInCloset.Raise(character); }
    void EmitCharacterOutCloset(const Ref<Character>& character) { OnCharacterOutCloset.Raise(character); }
    void EmitPlayerBeingTargetEvent(const Ref<Character>& chaser) { OnPlayerBeingTargeted.Raise(chaser); }
    void EmitOnReachEntryElevator() { OnReachEntryElevator.Raise(); }
    void EmitOnReachExitElevator() { OnReachExitElevator.Raise(); }
    void EmitDestroyBreakableEvent() { OnDestroyBreakable.Raise(); }
    void EmitEnterIngameState() { OnEnterIngameState.Raise(); }
    void EmitExitIngameState() { OnExitIngameState.Raise(); }
    void EmitToggleUIEvent() { OnToggleUI.Raise(); }
    void EmitExtendQuestTime() { OnExtendQuestTime.Raise(); }

    /// Empties only the seven channels of one level's fights, radar, keys, crib and revival.
    void RemoveAllListeners();

private:
    // Without this, a scene change would take the hub and its subscriptions with it.
    void OnCreate() override { Object().KeepAcrossLoads(); }
};

}  // namespace fennick
