#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

class AudioClip;

/// Sinks under a finger, with all that is on it, and raises `onClick` when the finger is lifted there.
class Button : public Widget, public PointerListener {
public:
    static void Describe(Schema<Button>& schema);

    Event<> onClick;
    /// When false it is greyed, and stops touches without answering.
    bool interactable = true;
    /// When false it looks the same under a finger: for a backdrop.
    bool sinks = true;
    /// When false it keeps its colours while it does not answer: for the tab that is open.
    bool greys = true;
    Key key = Key::None;
    /// When true a finger that slides off the spot is let go, without a click, for the view under it to take.
    bool passesDrags = false;
    /// For a button whose listeners play none of their own.
    Ref<AudioClip> sound;

private:
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    Key GetKey() const override { return key; }
    bool PassesDrags() const override { return passesDrags; }
    void Animate(float realSeconds) override;
    void Affect(Appearance& look) const override;

    /// The first finger on it; others count for nothing.
    std::optional<int> finger;
    std::optional<int> liftedFinger;
    bool held = false;
    /// From 0 at rest to 1 when fully down.
    float depth = 0;
};

}  // namespace fennick
