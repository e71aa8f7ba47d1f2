/*
 * Slides a child along one axis and keeps the position solely in that child's offset. Drags move
 * it directly; Animate then measures the finger's speed or, with no finger down, lets the content
 * coast, settle on a page or return from beyond its ends. JumpTo is the common way to stop all
 * motion and take a position as it is. The scrollbar is kept in step both ways, with a flag
 * against echoes.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/schema.h"
#include "engine/ui/scrollbar.h"

namespace fennick {
namespace {

/// The share of a finger's movement that the content follows beyond its ends.
constexpr float kOverpull = 0.35f;
constexpr float kSettleSeconds = 0.09f;
constexpr float kCoastSeconds = 0.35f;
constexpr float kSpeedSmoothingSeconds = 0.04f;
/// In units a second: a lift above this speed turns the page.
constexpr float kFlickSpeed = 300;
constexpr float kRestSpeed = 5;
constexpr float kSameUnits = 0.05f;

}  // namespace

CONTENT_TYPE(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Extends<Mask>();
    schema.Required("content", &ScrollView::content);
    schema.Field("axis", &ScrollView::axis);
    schema.Field("paged", &ScrollView::paged);
    schema.Field("scrollbar", &ScrollView::scrollbar);
    schema.Field("onPageChanged", &ScrollView::onPageChanged);
    schema.Operation("ScrollToPage", &ScrollView::ScrollToPage);
}

void ScrollView::OnCreate() {
    if (!scrollbar) return;
    scrollbar->onValueChanged.Add(this, [this](float value) {
        // Without this test the view's own update of the bar would come back as a jump, ending the
        // coasting or page turn that caused it.
        if (!movingScrollbar) SetFraction(value);
    });
}

void ScrollView::OnDisable() {
    finger.reset();
    speed = 0;
}

// Scrolling on moves content left or up, so a horizontal offset of -200 reads as 200 scrolled.
Vec2 ScrollView::GetDirection() const { return axis == ScrollAxis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1); }

float ScrollView::GetLength(Element& element) const { return std::abs(dot(element.GetSize(), GetDirection())); }

float ScrollView::GetRange() const { return std::max(GetLength(*content) - GetLength(GetElement()), 0.f); }

float ScrollView::GetScrolled() const { return dot(content->GetOffset(), GetDirection()); }

void ScrollView::SetScrolled(float units) {
    // Adds just the difference along the axis, so the offset across it is kept.
    content->SetOffset(content->GetOffset() + GetDirection() * (units - GetScrolled()));
    lastScrolled = units;
}

float ScrollView::GetFraction() const { return InverseLerp(0, GetRange(), GetScrolled()); }

int ScrollView::GetPageCount() const {
    // The one unit taken off forgives rounding: a view of 400 with a range of 800 has 3 pages,
    // even if the range comes out as 800.01.
    return 1 + std::max(CeilToInt((GetRange() - 1) / std::max(GetLength(GetElement()), 1.f)), 0);
}

void ScrollView::ScrollToPage(int newPage) {
    // Set before the page event is raised, so a handler that calls SetFraction can still cancel
    // the snapping.
    snapping = true;
    SetPage(newPage);
}

void ScrollView::SetPage(int newPage) {
    newPage = std::clamp(newPage, 0, GetPageCount() - 1);
    if (std::exchange(page, newPage) != newPage) onPageChanged.Raise(newPage);
}

void ScrollView::JumpTo(float units) {
    SetScrolled(units);
    speed = 0;
    snapping = false;
    SetPage(RoundToInt(units / std::max(GetLength(GetElement()), 1.f)));
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    if (finger) return;
    finger = pointer.finger;
    // Stops coasting or snapping under the finger, right where the content is.
    JumpTo(GetScrolled());
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    // The difference of two converted points leaves the movement alone, without the object's
    // position.
    const Vec2 moved = Object().PointToLocal({pointer.delta, 0}) - Object().PointToLocal(kZero);
    const float scrolled = GetScrolled();
    // Judged before the move. Beyond an end, a drag of 100 units moves the content 35.
    const bool beyond = scrolled < 0 || scrolled > GetRange();
    SetScrolled(scrolled + dot(moved, GetDirection()) * (beyond ? kOverpull : 1));
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    finger.reset();
    if (!paged) return;
    const float pages = GetScrolled() / std::max(GetLength(GetElement()), 1.f);
    // At 1.6 pages a flick onwards goes to page 2, a flick back to page 1, and a slow lift to the
    // nearest, 2.
    ScrollToPage(speed > kFlickSpeed ? CeilToInt(pages) : speed < -kFlickSpeed ? FloorToInt(pages) : RoundToInt(pages));
}

void ScrollView::Animate(float realSeconds) {
    if (realSeconds <= 0) return;
    // Other code has moved the content, so its place is accepted instead of being pulled back to a
    // page.
    if (std::abs(GetScrolled() - lastScrolled) > kSameUnits) JumpTo(GetScrolled());
    if (finger) {
        // Blends in the speed since the last frame, so one uneven frame does not decide a flick.
        speed = Lerp(speed, (lastScrolled - scrolledAtLastFrame) / realSeconds, realSeconds / kSpeedSmoothingSeconds);
    } else {
        Coast(realSeconds);
    }
    if (std::exchange(scrolledAtLastFrame, lastScrolled) != lastScrolled) MoveScrollbar();
}

void ScrollView::Coast(float seconds) {
    const float scrolled = GetScrolled();
    // The last page may be cut short: page 3 of a 400 view would rest at 1200, but stops at a
    // range of 1000. Without snapping, this differs from the position just beyond the ends.
    const float rest = std::clamp(snapping ? page * GetLength(GetElement()) : scrolled, 0.f, GetRange());
    if (std::abs(rest - scrolled) > kSameUnits) {
        SetScrolled(SmoothDamp(scrolled, rest, speed, kSettleSeconds, seconds));
    } else if (snapping || std::abs(speed) < kRestSpeed) {
        // Snapping stays on at rest, so the content follows its page when the view's length
        // changes.
        speed = 0;
        if (snapping) SetScrolled(rest);
    } else {
        SetScrolled(scrolled + speed * seconds);
        // Speed falls to about 37% every 0.35 seconds, whatever the frame rate.
        speed *= std::exp(-seconds / kCoastSeconds);
    }
}

void ScrollView::MoveScrollbar() {
    if (!scrollbar) return;
    movingScrollbar = true;
    scrollbar->SetValue(GetFraction());
    movingScrollbar = false;
}

}  // namespace fennick
