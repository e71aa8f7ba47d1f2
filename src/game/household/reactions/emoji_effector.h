#pragma once

#include <optional>
#include <string>

#include "engine/scene/assets.h"
#include "game/household/family/human_related.h"
#include "game/household/reactions/effect_receiver.h"

namespace fennick {

class D_TypeVfx;
class Human;
class SoundPlayer;
class Texture;

/// Stands, wanders or falls over.
NAMED_ENUM(EmojiBehavior, NONE, MOVING, RAGDOLLED);

/// A kind of emoji, and what it does to whom it hits.
class D_TypeEmoji : public DataAsset {
public:
    static void Describe(Schema<D_TypeEmoji>& schema);

    Ref<Texture> iconEmoji;
    std::string uiDes;
    float animEmojiIndex = 0;
    /// Seconds that the reaction lasts.
    float emojiInputTimer = 2;
    Ref<SceneObject> fxEmojiPrefab;
    Ref<D_TypeVfx> typeFxWhenHit;
    int soundWhenTriggeredIndex = 0;
    EmojiBehavior behavior = EmojiBehavior::NONE;
    HumanEmotion triggeredEmotion = HumanEmotion::DEFAULT;
};

/// Plays a family member's reaction to an emoji.
class EmojiEffector : public Component {
public:
    static void Describe(Schema<EmojiEffector>& schema);

    void OnEmojiReceived(const InfoEffect& info);

private:
    void OnFrame() override;
    void Behave(EmojiBehavior behavior);
    void EndReaction();

    Ref<SoundPlayer> soundPlayer;
    Ref<Human> human;
    Ref<SceneObject> fxSpawnPos;
    float emojiTimer = 0;
    /// The running reaction.
    std::optional<InfoEffect> infoEffect;
};

}  // namespace fennick
