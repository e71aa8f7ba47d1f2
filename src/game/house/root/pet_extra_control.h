#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;
class ModelSwitcher;

/// The moves that the pet makes by itself: turning to look at something, and fainting.
class PetExtraControl : public Component {
public:
    static void Describe(Schema<PetExtraControl>& schema);

    // The pet cannot move while it turns.
    void LookTo(const Ref<SceneObject>& target, bool canMoveAfterLook);
    void LookTo(Vec3 direction, float rotateTime, bool canMoveAfterLook, Callback onComplete = {});
    /// Sinks down, blacks out, and ends at the popup that offers the revive.
    void Faint();
    /// The player's look goes on from where the camera points now.
    void ApplyRotation();
    void ToggleBusyInteracting(bool isOn) { isBusyInteracting = isOn; }

    Ref<SceneObject> catHead;
    Ref<Character> targetPlayer;
    /// Swaps the pet's body for the one that plays the machines and dresses up.
    Ref<ModelSwitcher> modelSwitcher;
    bool isBusyInteracting = false;
    Event<> onFaint;

private:
    void BlackOut();
    void ComeRound();
};

}  // namespace fennick
