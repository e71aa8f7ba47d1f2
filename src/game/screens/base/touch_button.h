#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

class Image;

/// An on-screen control that acts as the finger comes down, and that the input facades poll in each frame.
class TouchButton : public Widget, public PointerListener {
public:
    static void Describe(Schema<TouchButton>& schema);

    /// True in the one frame in which it went down.
    bool IsPressed() const { return m_buttonIsHold && !m_buttonWasHold; }
    bool IsReleased() const { return !m_buttonIsHold && m_buttonWasHold; }
    bool IsHold() const { return m_buttonIsHold; }

    void OnPointerDown(const Pointer& eventData) override;
    void OnPointerUp(const Pointer& eventData) override;

    /// A note for whoever polls the button. The button itself takes no notice of it.
    bool isDisabled = false;
    Ref<Image> targetImage;
    Color normalColor = kWhite;
    Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    Event<> onClick;
    Event<> onReleased;

private:
    static constexpr int kNoTouch = -1;

    void OnEnable() override { LetGo(); }
    void OnDisable() override { LetGo(); }
    void OnAfterFrame() override { m_buttonWasHold = m_buttonIsHold; }
    void LetGo();
    void Tint(Color color) const;

    bool m_buttonIsHold = false;
    bool m_buttonWasHold = false;
    int touchID = kNoTouch;
};

}  // namespace fennick
