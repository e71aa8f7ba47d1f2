/*
 * Praises the player's kills with a banner, a sound and optional words. An action attached to the
 * in-game state listens for kills only while that state is active, and counts those that fall in
 * the same frame. Its late update then picks the single or the multiple praise, so kills landing
 * together earn one banner instead of several. Both praises set up the same image and holder, then
 * hand over to one shared animation.
 */
#include "game/screens/hud/congratulation.h"

#include "base/random.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kShrinkSeconds = 0.2f;

constexpr float kSingleHolderScale = 0.5f;
constexpr float kSingleStartScale = 0;
constexpr float kSinglePeak = 1.5f;

/// Off to the side and tilted, so that a streak reads as something bigger than one catch.
constexpr Vec2 kMultiHolderOffset{100, 0};
constexpr float kMultiHolderTilt = 20;
constexpr float kMultiHolderScale = 0.8f;
// Above the peak, so this banner slams down from 5 to 1.2, whereas the single one grows from 0.
constexpr float kMultiStartScale = 5;
constexpr float kMultiPeak = 1.2f;

}  // namespace

CONTENT_TYPE(Congratulation);

void Congratulation::Describe(Schema<Congratulation>& schema) {
    // After the game manager, which makes the states.
    schema.Order(1);
    schema.Required("singleKillSprites", &Congratulation::singleKillSprites);
    schema.Required("multiKillSprites", &Congratulation::multiKillSprites);
    schema.Required("imageHolder", &Congratulation::imageHolder);
    schema.Required("image", &Congratulation::image);
    schema.Field("singleKillWords", &Congratulation::singleKillWords);
    schema.Field("multiKillWords", &Congratulation::multiKillWords);
    schema.Field("caption", &Congratulation::caption);
}

void Congratulation::OnCreate() {
    // Zero scale keeps the banner out of sight until the first praise.
    image->Object().SetLocalScale(Vec3(0));
    // Without a game manager there is no state to attach to, and GetAction returns null.
    if (!GameManager::Instance) return;
    const Ref<FSMState> play = GameManager::Instance->GameStateController->inGameState;
    action = std::make_unique<CongratulationAction>(play, *this);
    // The state is handed a reference, while the unique_ptr here keeps ownership.
    play->AddAction(*action);
}

CongratulationAction::CongratulationAction(const Ref<FSMState>& owner, Congratulation& congratulation)
    : FSMAction(owner, congratulation), congratulation(congratulation) {}

void CongratulationAction::OnEnter() { Character::OnKill.Add(this, &CongratulationAction::OnPlayerKill); }

void CongratulationAction::OnExit() {
    Character::OnKill.RemoveOwnedBy(this);
    // The chain ends at scale 0, so completing it keeps a half-played banner from staying up after
    // play.
    sequence.Complete();
}

void CongratulationAction::OnPlayerKill(const Ref<Character>& killer, const Ref<Character>&) {
    const LevelManager* level = LevelManager::Instance.Get();
    if (!level || !killer || killer != level->player) return;
    const auto frame = static_cast<float>(Time::GetFrame());
    // The first kill of a new frame restarts the count at 1, and further ones add to it. The
    // starting value of -1 matches no frame.
    if (frame != frameCountOfLastKill) {
        frameCountOfLastKill = frame;
        currentFrameKill = 1;
    } else {
        ++currentFrameKill;
    }
}

void CongratulationAction::OnLateUpdate() {
    // The count is not cleared after a praise; the frame comparison is what stops it from being
    // praised again in later frames.
    if (currentFrameKill <= 0 || frameCountOfLastKill != static_cast<float>(Time::GetFrame())) return;
    if (currentFrameKill == 1) {
        CongratsForSingleKill();
    } else {
        CongratsForMultiKill();
    }
}

void CongratulationAction::CongratsForSingleKill() {
    // The old chain must stop first, or it would go on driving the scale that is set below.
    sequence.Kill();
    // One index picks sound, sprite and words, so the lists must follow the order of SingleKill.
    // At least one sprite is needed.
    const auto i = static_cast<std::size_t>(Random::Index(congratulation.singleKillSprites.size()));
    SoundManager::GetInstance()->PlayFxSound(static_cast<SingleKill>(i));
    Image& banner = *congratulation.image;
    banner.texture = congratulation.singleKillSprites[i];
    banner.SizeToTexture();
    banner.Object().SetLocalScale(Vec3(kSingleStartScale));
    // Words are optional: with no entry for this index the caption keeps its text.
    if (congratulation.caption && i < congratulation.singleKillWords.size()) {
        congratulation.caption->text = congratulation.singleKillWords[i];
    }
    Element& holder = *congratulation.imageHolder;
    // All three holder values are set again, because a multiple praise may have left it shifted
    // and tilted.
    holder.SetOffset({0, 0});
    holder.Object().SetLocalEuler(Vec3(0));
    holder.Object().SetLocalScale(Vec3(kSingleHolderScale));
    Pop(kSinglePeak);
}

void CongratulationAction::CongratsForMultiKill() {
    sequence.Kill();
    const int last = static_cast<int>(congratulation.multiKillSprites.size()) - 1;
    // Two kills give index 0, three give 1, and larger counts stay on the last sprite. The list
    // must not be empty, and its order must follow MultiKill.
    const auto i = static_cast<std::size_t>(std::min(currentFrameKill - 2, last));
    SoundManager::GetInstance()->PlayFxSound(static_cast<MultiKill>(i));
    Image& banner = *congratulation.image;
    banner.texture = congratulation.multiKillSprites[i];
    banner.SizeToTexture();
    banner.Object().SetLocalScale(Vec3(kMultiStartScale));
    if (congratulation.caption && i < congratulation.multiKillWords.size()) {
        congratulation.caption->text = congratulation.multiKillWords[i];
    }
    Element& holder = *congratulation.imageHolder;
    holder.SetOffset(kMultiHolderOffset);
    holder.Object().SetLocalEuler({0, 0, kMultiHolderTilt});
    holder.Object().SetLocalScale(Vec3(kMultiHolderScale));
    Pop(kMultiPeak);
}

// Callers set the starting scale first. The whole run takes 0.3 + 0.7 + 0.2 = 1.2 seconds, and the
// chain is kept in sequence so that a new praise or leaving play can cut it short.
void CongratulationAction::Pop(float peak) {
    const Ref<SceneObject> banner = congratulation.image->Object();
    sequence = Tweens::Chain(congratulation)
                   .Then(Tweens::Scale(banner, peak, kPopSeconds).SetEase(Ease::OutElastic))
                   .ThenWait(kHoldSeconds)
                   .Then(Tweens::Scale(banner, 0, kShrinkSeconds).SetEase(Ease::InBack));
}

}  // namespace fennick
