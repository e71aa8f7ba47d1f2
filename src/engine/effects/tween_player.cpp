/*
 * Plays one tween, set up in content, on a property of its own object. GetTween builds the tween
 * when there is no living one, ReadValue and Show read and write the property as a Vec3, and
 * FindAmount finds the single number behind a fade or fill. Enabling and disabling drive it only
 * with playOnEnable.
 */
#include "engine/effects/tween_player.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(TweenPlayer);

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
    schema.Required("kind", &TweenPlayer::kind);
    schema.Field("from", &TweenPlayer::from);
    schema.Field("to", &TweenPlayer::to);
    schema.Field("relative", &TweenPlayer::relative);
    schema.Field("seconds", &TweenPlayer::seconds);
    schema.Field("delay", &TweenPlayer::delay);
    schema.Field("ease", &TweenPlayer::ease);
    schema.Field("loops", &TweenPlayer::loops);
    schema.Field("loopMode", &TweenPlayer::loopMode);
    schema.Field("realTime", &TweenPlayer::realTime);
    schema.Field("playOnEnable", &TweenPlayer::playOnEnable);
    schema.Field("onComplete", &TweenPlayer::onComplete);
    schema.Operation("Play", &TweenPlayer::Play);
    schema.Operation("PlayBackwards", &TweenPlayer::PlayBackwards);
    schema.Operation("Pause", &TweenPlayer::Pause);
    schema.Operation("Rewind", &TweenPlayer::Rewind);
    schema.Operation("Restart", &TweenPlayer::Restart);
    // Reading the value raises an error when the object has nothing to fade or fill.
    schema.AfterLoad(&TweenPlayer::ReadValue);
}

Tween TweenPlayer::GetTween() {
    // A living tween is handed out as it is, so changed fields count only once a new one is built.
    if (tween.IsAlive()) return tween;
    // A punch uses only the strength and the time; from, relative and ease have no effect on it.
    if (kind == TweenKind::PunchScale) {
        tween = Tweens::PunchScale(Object(), to.value_or(kZero), seconds);
    } else {
        // Must be read before Show moves the property to the start.
        const Vec3 rest = ReadValue();
        const Vec3 base = relative ? rest : kZero;
        // From rest (1, 0, 0) with to = (0, 2, 0), a relative tween ends at (1, 2, 0) and an
        // absolute one at (0, 2, 0). A missing end is the rest value itself.
        const Vec3 start = from ? base + *from : rest;
        // Shown at once, so that the start value is already there during the delay.
        Show(start);
        const auto show = [this](Vec3 value) { Show(value); };
        tween = Tweens::To(
                    this, [start] { return start; }, show, to ? base + *to : rest, seconds)
                    .SetEase(ease);
    }
    if (realTime) tween.InRealTime();
    tween.SetDelay(delay).SetLoops(loops, loopMode).OnComplete(this, [this] { onComplete.Raise(); });
    // A new tween is handed out paused, which leaves starting it to the caller.
    return tween.Reusable().Pause();
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenPlayer::OnDisable() {
    if (playOnEnable) Pause();
}

Vec3 TweenPlayer::ReadValue() const {
    switch (kind) {
        case TweenKind::Move: return Object().GetLocalPosition();
        case TweenKind::Turn: return Object().GetLocalEuler();
        case TweenKind::Scale:
        case TweenKind::PunchScale: return Object().GetLocalScale();
        // The number fills all three components, and Show takes it back from x.
        default: return Vec3(FindAmount());
    }
}

void TweenPlayer::Show(Vec3 value) const {
    switch (kind) {
        case TweenKind::Move: return Object().SetLocalPosition(value);
        case TweenKind::Turn: return Object().SetLocalEuler(value);
        case TweenKind::Scale: return Object().SetLocalScale(value);
        default: FindAmount() = value.x;
    }
}

// Fill needs an Image. For the other kinds that land here a Group comes first, since its alpha is
// tried before the object's own Text or Image. The result is a reference, so Show can write
// through it.
float& TweenPlayer::FindAmount() const {
    if (kind == TweenKind::Fill) return Find<Image>()->fillAmount;
    if (const Ref<Group> group = Find<Group>()) return group->alpha;
    if (const Ref<Text> text = Find<Text>()) return text->color.a;
    return Find<Image>()->color.a;
}

}  // namespace fennick
