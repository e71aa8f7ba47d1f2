#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;
class CollectibleParameter;
class PortalOpener;
class TeaserAction;

/// A harmless pest that lives in a hole under two trapdoors: now and then it pops out to taunt the player, and whoever
/// catches it out there earns gold and a scatter of pickups.
class Teaser : public Component {
public:
    /// Units from the hole to the ring of pickups.
    static constexpr float kScatterRadius = 4;
    static constexpr float kLandingSearchDistance = 15;

    static void Describe(Schema<Teaser>& schema);

    Teaser();
    ~Teaser() override;

    float timeStayOnGround = 2;
    /// From 0 to 1, at the start of play and after each nap.
    float chanceToShowUp = 0.5f;
    float timeSleep = 2;
    int coinAmount = 0;
    Ref<SceneObject> coinFX;
    Ref<PortalOpener> portalOpener;
    Ref<SceneObject> hidingSpot;
    /// One pickup of each is scattered when it is caught.
    std::vector<Ref<CollectibleParameter>> collectibleParameters;

    const Ref<Character>& GetCharacter() const { return character; }
    void SetCharacter(const Ref<Character>& body) { character = body; }
    TeaserAction& GetAction() const { return *teaserAction; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnAppQuit() override { isApplicationExiting = true; }

    Sequence SettleInHole();
    void SpawnCollectibles(const Ref<Character>& victim, const Ref<Character>& killer);
    void DropCollectible(const Ref<CollectibleParameter>& parameter, Vec3 landing);

    std::unique_ptr<TeaserAction> teaserAction;
    bool isApplicationExiting = false;
    Ref<Character> character;
};

}  // namespace fennick
