/*
 * Plays the show for a gain: a label fades in, icons pop up at shuffled preset spots, and then
 * they fly to a target. Listeners do the bookkeeping, and the order of the events matters to them:
 * OnSetPreValue comes before OnAddInData, so the old total can still be read, and OnSetResultValue
 * comes after it. isAnimating covers a run from its start until the label has faded out, about 1.5
 * seconds later.
 */
#include "game/house/economy/currency_fly_anim.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

namespace {

constexpr float kAppearSeconds = 0.25f;
constexpr float kTakeOffSeconds = 0.5f;
constexpr float kLabelSeconds = 1;
constexpr float kLabelFadeSeconds = 0.5f;

}  // namespace

CONTENT_TYPE(CurrencyFlyAnim);

void CurrencyFlyAnim::Describe(Schema<CurrencyFlyAnim>& schema) {
    schema.Required("txtAddedAmount", &CurrencyFlyAnim::txtAddedAmount);
    schema.Required("iconAddedAmount", &CurrencyFlyAnim::iconAddedAmount);
    schema.Required("arrMovingCookies", &CurrencyFlyAnim::arrMovingCookies);
    schema.Required("arrPresetPos", &CurrencyFlyAnim::arrPresetPos);
    schema.Field("txtPendingPosY", &CurrencyFlyAnim::txtPendingPosY);
    schema.Field("txtActivePosY", &CurrencyFlyAnim::txtActivePosY);
    schema.AfterLoad([](const CurrencyFlyAnim& fly) {
        // ScatterIcons reads both lists with the same index, so with fewer positions than icons it
        // would read past the end.
        if (fly.arrPresetPos.size() < fly.arrMovingCookies.size()) throw Error("each icon needs a preset position");
    });
}

void CurrencyFlyAnim::CurrencyFly(int amount, const Ref<SceneObject>& flyInPos) {
    if (!isAnimating) OnSetPreValue.Raise();
    OnAddInData.Raise(amount);
    // The amount has been added by now, so the counter only has to move on. The label keeps
    // showing the amount that began the run.
    if (isAnimating) return OnSetResultValue.Raise();

    isAnimating = true;
    ListUlti::Shuffle(arrPresetPos);
    ShowLabel(amount);
    ScatterIcons(amount);
    // Delayed calls go on while the screen is hidden, so a run always ends.
    CallAfter(this, kTakeOffSeconds, [this, flyInPos] {
        // The position is read at take-off and not when the gain came in, so the icons head for
        // where the target is by then.
        FlyIcons(flyInPos->GetPosition());
        OnSetResultValue.Raise();
    });
    CallAfter(this, kLabelSeconds, [this] { HideLabel(); });
}

void CurrencyFlyAnim::ShowLabel(int amount) {
    txtAddedAmount->color = iconAddedAmount->color = kWhite.WithAlpha(0);
    txtAddedAmount->text = fmt::format("+{}", amount);
    txtAddedAmount->SetActive(true);
    Tweens::Fade(txtAddedAmount, 1, kAppearSeconds);
    Tweens::Fade(iconAddedAmount, 1, kAppearSeconds);
    // Starts from wherever the label stands. After a finished run that is txtPendingPosY, because
    // HideLabel puts it back there.
    const float startY = txtAddedAmount->GetElement().GetOffset().y;
    Tweens::Number(this, startY, txtActivePosY, kAppearSeconds, [this](float y) {
        PlaceLabel(y);
    }).SetEase(Ease::OutBack);
}

void CurrencyFlyAnim::ScatterIcons(int amount) {
    constexpr float kStaggerSeconds = 0.05f;
    for (int i = 0; i < std::ssize(arrMovingCookies); ++i) {
        const Ref<SceneObject>& icon = arrMovingCookies[i];
        // The last icons of the run before may still be on their way.
        Tweens::Kill(icon);
        // A gain of 3 shows the first 3 icons, and a gain larger than the list shows them all.
        icon->SetActive(i < amount);
        if (i >= amount) continue;
        icon->SetPose(arrPresetPos[i]->GetPosition(), arrPresetPos[i]->GetRotation());
        icon->SetLocalScale(kZero);
        // Each icon grows for 0.05 seconds longer than the one before it: icon 0 takes 0.25
        // seconds, and icon 5 takes 0.5, which is just when the icons take off.
        Tweens::Scale(icon, 1, kAppearSeconds + kStaggerSeconds * static_cast<float>(i)).SetEase(Ease::OutBack);
    }
}

void CurrencyFlyAnim::FlyIcons(Vec3 target) {
    for (int i = 0; i < std::ssize(arrMovingCookies); ++i) {
        const Ref<SceneObject> icon = arrMovingCookies[i];
        if (!icon->IsActiveSelf()) continue;
        // Drawn separately for the turn and the move. Icon 0 takes 0.35 seconds, while icon 4
        // takes between 0.55 and 0.75, so the icons arrive strung out and not in one clump.
        const auto drawSeconds = [i] { return 0.35f + Random::Range(0.05f, 0.1f) * static_cast<float>(i); };
        Tweens::Rotate(icon, kNoRotation, drawSeconds());
        Tweens::Move(icon, target, drawSeconds()).SetEase(Ease::InQuad).OnComplete(icon, [icon] {
            icon->SetActive(false);
        });
    }
}

void CurrencyFlyAnim::HideLabel() {
    Tweens::Fade(iconAddedAmount, 0, kLabelFadeSeconds);
    // The label drops back to its pending height only once it is invisible, so the jump is not
    // seen. Clearing isAnimating last lets the next gain have a show of its own.
    Tweens::Fade(txtAddedAmount, 0, kLabelFadeSeconds).OnComplete(this, [this] {
        txtAddedAmount->SetActive(false);
        PlaceLabel(txtPendingPosY);
        isAnimating = false;
    });
}

void CurrencyFlyAnim::PlaceLabel(float y) const {
    Element& label = txtAddedAmount->GetElement();
    label.SetOffset({label.GetOffset().x, y});
}

}  // namespace fennick
