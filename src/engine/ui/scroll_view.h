#pragma once

#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"

namespace fennick {

class Scrollbar;

NAMED_ENUM(ScrollAxis, Horizontal, Vertical);

/// A window on a larger child that a finger slides. The child's offset is the position: at zero it is at its start.
class ScrollView : public Mask, public PointerListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// From 0 at the left or the top to 1 at the other end.
    float GetFraction() const;
    void SetFraction(float fraction) { JumpTo(Clamp01(fraction) * GetRange()); }

    /// A page is as long as the view.
    int GetPage() const { return page; }
    int GetPageCount() const;
    void ScrollToPage(int newPage);

    /// Anchored at the left, or at the top.
    Ref<Element> content;
    ScrollAxis axis = ScrollAxis::Horizontal;
    /// Comes to rest on whole pages only.
    bool paged = false;
    Event<int> onPageChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    void Animate(float realSeconds) override;

    /// The way the content moves as it scrolls on.
    Vec2 GetDirection() const;
    float GetLength(Element& element) const;
    float GetRange() const;
    float GetScrolled() const;
    void SetScrolled(float units);
    void JumpTo(float units);
    void Coast(float seconds);
    void SetPage(int newPage);
    void MoveScrollbar();

    Ref<Scrollbar> scrollbar;
    std::optional<int> finger;
    /// Where this view last put the content, by which it notices that other code has moved it.
    float lastScrolled = 0;
    float scrolledAtLastFrame = 0;
    /// Units a second.
    float speed = 0;
    int page = 0;
    bool snapping = false;
    bool movingScrollbar = false;
};

}  // namespace fennick
