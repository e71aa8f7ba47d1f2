/*
 * Looks over the elements that are shown now and words each layout fault as an object's path and
 * what is wrong with it. Every element is checked against the screen's edge, its own text and the
 * ad banner. Only targets that are in play go on to the checks of size and overlap, where each is
 * compared with the targets accepted before it. Elements later in the list are taken to lie over
 * earlier ones.
 */
#include "support/layout_check.h"

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/services/stand_ins/ad_card_presenter.h"
#include "game/services/stand_ins/banner_presenter.h"
#include "platform/services/local/local_ad_mediation.h"

namespace fennick {
namespace {

constexpr float kSmallestTargetPixels = 64;
constexpr float kSlackPixels = 1;

bool Holds(const Rect& outer, const Rect& inner) {
    // These are the four margins between the edges. Each may fall to -1, so an inner rectangle
    // that sticks out by half a pixel still counts as held.
    return glm::all(glm::greaterThanEqual(Vec4(inner.min - outer.min, outer.max - inner.max), Vec4(-kSlackPixels)));
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).GetSize();
    // Both sides must exceed the slack, so neighbours that share a border one pixel wide do not
    // overlap.
    return shared.x > kSlackPixels && shared.y > kSlackPixels;
}

Rect GetScreen() { return {{}, Screens::GetSize()}; }

/// The place that content/templates/services/banner.yaml takes.
Rect GetBannerPlace() {
    const Vec2 size = LocalAdMediation::kBannerSize * Screens::GetPixelsPerUnit();
    return {Screens::GetSize() - size, Screens::GetSize()};
}

bool IsPartOfAnAd(const SceneObject& object) {
    return object.FindInParents<BannerPresenter>() || object.FindInParents<AdCardPresenter>();
}

/// A control that is aimed at, unlike a backdrop or an area to slide on.
bool IsTarget(const ShownElement& item) {
    const Ref<PointerListener> listener = item.element->Find<PointerListener>();
    // The last condition leaves out whatever covers the whole screen, since that is a backdrop
    // even if it listens for touches.
    return listener && item.StopsTouches() && !listener->IsBareArea() && !item.element->Find<ScrollView>() &&
           !Holds(item.element->GetScreenRect(), GetScreen());
}

/// The part that has to be seen whole. Backdrops, glows and other plain pictures may run over the edge.
std::optional<Rect> FindEssentialRect(const ShownElement& item) {
    const Ref<Text> text = item.element->Find<Text>();
    const Ref<Image> image = item.element->Find<Image>();
    if (IsTarget(item) || (image && (image->IsSliced() || image->fit == ImageFit::Contain))) {
        return item.element->GetScreenRect();
    }
    // Measures the laid-out words rather than their box, so a wide box around a short label may
    // run over the edge.
    if (text && !text->GetPlainText().empty()) return Transformed(text->GetTextRect(), text->Object().GetWorldMatrix());
    return std::nullopt;
}

/// A target that is under a popup's panel or backdrop is out of play.
bool IsInPlay(const std::vector<ShownElement>& shown, const ShownElement& item) {
    const auto shutsOut = [&](const ShownElement& later) {
        return !IsTarget(later) && later.StopsTouches() && Holds(later.GetVisibleRect(), item.GetVisibleRect());
    };
    // `item` must be a reference into `shown` itself: its address marks where the later elements
    // begin, and a copy would give a meaningless range.
    return !item.GetVisibleRect().IsEmpty() && std::none_of(&item + 1, shown.data() + shown.size(), shutsOut);
}

}  // namespace

std::vector<std::string> ListLayoutFaults() {
    std::vector<std::string> faults;
    const std::vector<ShownElement> shown = Screens::GetShown();
    std::vector<const ShownElement*> targets;
    for (const ShownElement& item : shown) {
        const SceneObject& object = item.element->Object();
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} {}", object.GetPath(), fault));
        };

        const std::optional<Rect> essential = FindEssentialRect(item);
        // What lies under a mask can be scrolled into view, so it may be off the screen. The
        // search starts at the parent, so an object's own mask does not excuse it.
        const bool scrolls = object.GetParent() && object.GetParent()->FindInParents<Mask>();
        if (essential && !scrolls && !Holds(GetScreen(), *essential)) report("is off the screen");
        if (const Ref<Text> text = object.Find<Text>(); text && !text->Fits()) report("has no room for its text");
        if (essential && (IsTarget(item) || object.Find<Text>()) && !IsPartOfAnAd(object) &&
            Overlap(essential->Intersection(item.GetVisibleRect()), GetBannerPlace())) {
            report("is under the ad banner");
        }
        if (!IsTarget(item) || !IsInPlay(shown, item)) continue;

        const Vec2 size = item.element->GetScreenRect().GetSize();
        // With the slack, a side of 63 pixels passes and one of 62 is reported.
        if (std::min(size.x, size.y) + kSlackPixels < kSmallestTargetPixels) report("is too small to touch");
        for (const ShownElement* other : targets) {
            const SceneObject& otherObject = other->element->Object();
            // A target nested in another is meant to lie over it, so that pair is passed over.
            if (!object.IsWithin(otherObject) && Overlap(item.GetVisibleRect(), other->GetVisibleRect())) {
                report("overlaps " + otherObject.GetPath());
            }
        }
        // Added only after the comparison, so each pair is looked at once and no target meets
        // itself.
        targets.push_back(&item);
    }
    return faults;
}

}  // namespace fennick
