#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

/// Poses are local. `Fade` works on the object's group, image or text, and `Fill` on its image.
NAMED_ENUM(TweenKind, Move, Turn, Scale, PunchScale, Fade, Fill);

/// A tween of its own object that content authors.
class TweenPlayer : public Component {
public:
    static void Describe(Schema<TweenPlayer>& schema);

    void Play() { GetTween().Play(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Pause() { tween.Pause(); }
    void Rewind() { tween.Rewind(); }
    void Restart() { GetTween().Restart(); }
    void SetSpeed(float speed) { GetTween().SetSpeed(speed); }
    /// Made on first use, paused.
    Tween GetTween();

    Event<> onComplete;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 ReadValue() const;
    void Show(Vec3 value) const;
    float& FindAmount() const;

    TweenKind kind = TweenKind::Scale;
    /// What is left out is the value that the object has when the tween is made.
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    /// `from` and `to` are offsets from that value.
    bool relative = false;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    /// Starts again whenever the object is shown, and rests while it is hidden.
    bool playOnEnable = true;

    Tween tween;
};

}  // namespace fennick
