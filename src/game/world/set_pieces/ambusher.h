#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace fennick {

class AmbusherAction;
class Character;
class PortalOpener;

/// A lurker in a hole under two trapdoors: it peeks out and looks around, ducks when someone comes near, and leaps
/// out at whoever then steps close to the hole.
class Ambusher : public Component {
public:
    static void Describe(Schema<Ambusher>& schema);

    Ambusher();
    ~Ambusher() override;

    /// While peeking, someone this near sends it into hiding.
    float checkRadius = 10;
    float checkMinTime = 1;
    /// Its height is the peeking height.
    Ref<SceneObject> checkPosition;
    /// While hiding, someone this near is attacked.
    float ambushRadius = 5;
    float ambushMaxTime = 5;
    Ref<SceneObject> hidingSpot;
    /// Seconds from the leap to the one blow.
    float attackDelayTime = 0.3f;
    float attackTime = 2;
    Ref<PortalOpener> portalOpener;

    const Ref<Character>& GetCharacter() const { return character; }
    void SetCharacter(const Ref<Character>& body) { character = body; }
    /// Empty until its first frame.
    AmbusherAction* GetAction() const { return ambusherAction.get(); }
    /// The first live character of the level, other than its own body, within `radius`.
    Ref<Character> FindNear(float radius) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnAppQuit() override { isApplicationExiting = true; }

    Sequence SettleInHole();

    std::unique_ptr<AmbusherAction> ambusherAction;
    bool isApplicationExiting = false;
    Ref<Character> character;
};

}  // namespace fennick
