/*
 * Reacts to a thrown emoji that hits a family member. OnEmojiReceived starts the reaction and
 * keeps a copy of the effect; while that copy is held, OnFrame counts up to the emoji's duration
 * and then EndReaction puts the member back to idle. The optional copy is the only sign that a
 * reaction is running.
 */
#include "game/household/reactions/emoji_effector.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/sound/sound_player.h"
#include "game/house/sound/visual_effect_system.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CONTENT_TYPE(D_TypeEmoji);
CONTENT_TYPE(EmojiEffector);

void D_TypeEmoji::Describe(Schema<D_TypeEmoji>& schema) {
    schema.Field("iconEmoji", &D_TypeEmoji::iconEmoji);
    schema.Field("uiDes", &D_TypeEmoji::uiDes);
    schema.Field("animEmojiIndex", &D_TypeEmoji::animEmojiIndex);
    schema.Field("emojiInputTimer", &D_TypeEmoji::emojiInputTimer);
    schema.Required("fxEmojiPrefab", &D_TypeEmoji::fxEmojiPrefab);
    schema.Required("typeFxWhenHit", &D_TypeEmoji::typeFxWhenHit);
    schema.Field("soundWhenTriggeredIndex", &D_TypeEmoji::soundWhenTriggeredIndex);
    schema.Field("behavior", &D_TypeEmoji::behavior);
    schema.Field("triggeredEmotion", &D_TypeEmoji::triggeredEmotion);
}

void EmojiEffector::Describe(Schema<EmojiEffector>& schema) {
    schema.Required("soundPlayer", &EmojiEffector::soundPlayer);
    schema.Required("human", &EmojiEffector::human);
    schema.Required("fxSpawnPos", &EmojiEffector::fxSpawnPos);
    schema.Operation("OnEmojiReceived", &EmojiEffector::OnEmojiReceived);
}

// A second emoji during a reaction replaces the first and starts the wait again from 0. An effect
// of kind EMOJI must carry a typeEmoji, as it is dereferenced unchecked right after the kind test.
void EmojiEffector::OnEmojiReceived(const InfoEffect& info) {
    if (info.typeEffectThrow != TypeEffectThrow::EMOJI) return;
    const D_TypeEmoji& emoji = *info.typeEmoji;
    AiController& member = *human->context;
    VisualEffectSystem::Instance->SpawnFx(emoji.typeFxWhenHit, info.position);
    // Someone who is knocked out still shows the hit effect, but gets no new state, sound or
    // emotion.
    if (member.IsKnockedOut()) return;

    Behave(emoji.behavior);
    // The end of an accident, which the emoji cuts short, must not end the new animation.
    member.animator->ResetTrigger(BriselStringHelper::ANIM_PARAM_ISIDLE);
    soundPlayer->PlaySoundIndex(emoji.soundWhenTriggeredIndex);
    member.humanRelated->currentEmotion = emoji.triggeredEmotion;
    member.animator->SetTrigger(BriselStringHelper::ANIM_PARAM_ISEMOJI);
    member.animator->SetFloat(BriselStringHelper::ANIM_PARAM_EMOJIFACTOR, emoji.animEmojiIndex);
    infoEffect = info;
    emojiTimer = 0;
    // Parenting the effect to the spawn point makes it move along with the member.
    SimplePool::Spawn(emoji.fxEmojiPrefab, fxSpawnPos->GetPosition(), kNoRotation)->SetParent(fxSpawnPos);
}

void EmojiEffector::Behave(EmojiBehavior behavior) {
    switch (behavior) {
        case EmojiBehavior::NONE: return human->ChangeState(Human::BehaviorState::Blank);
        case EmojiBehavior::MOVING: return human->ChangeState(Human::BehaviorState::Triggered);
        case EmojiBehavior::RAGDOLLED: return human->context->Collapse();
    }
}

void EmojiEffector::OnFrame() {
    if (!infoEffect) return;
    emojiTimer += Time::GetDelta();
    // The timer runs on during a knockout, but the end waits for it: with a duration of 2, a
    // member down from second 1 to second 5 ends the reaction at 5, not 2.
    if (emojiTimer >= infoEffect->typeEmoji->emojiInputTimer && !human->context->IsKnockedOut()) EndReaction();
}

void EmojiEffector::EndReaction() {
    // Clearing the copy stops OnFrame from counting and ending the same reaction again.
    infoEffect.reset();
    human->context->PlayAnimIdle();
    human->ChangeState(human->GetFallbackState());
    human->context->humanRelated->currentEmotion = HumanEmotion::DEFAULT;
}

}  // namespace fennick
