/*
 * Loads small screens from YAML, works them with a simulated player and checks which buttons
 * clicked, how they are drawn and where scrolled content comes to rest. Clicks gather by object
 * name in one list, so a single check can cover several earlier attempts that should have done
 * nothing. Touch, key and window events go through the player or the platform, and frames are then
 * run wherever an animation or a queued event has to take effect.
 */
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/screens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_field.h"
#include "platform/services/local/stand_ins.h"
#include "support/player.h"

namespace fennick {
namespace {

using testing::ElementsAre;

class Controls : public PlayTest, public Tracked {
public:
    // The text is pasted under "children:", so its entries need four spaces of indent. Hidden
    // buttons are hooked up too, which lets a popup opened later record its clicks; buttons made
    // after loading are not recorded.
    void LoadScreen(const std::string& children) {
        LoadYaml("- name: Screen\n  Canvas: {}\n  Group: {}\n  children:\n" + children);
        for (const Ref<Button>& button : Scenes::FindAll<Button>(Search::IncludeHidden)) {
            button->onClick.Add(this, [this, name = button->Object().name] { clicks.push_back(name); });
        }
    }

    // Reads the horizontal scale as drawn, press animation included. The element must be among
    // those shown, as the search result is used directly.
    static float GetShownScale(const Ref<Element>& element) {
        const std::vector<ShownElement> shown = Screens::GetShown();
        return std::ranges::find(shown, element, &ShownElement::element)->look.matrix[0][0];
    }

    std::vector<std::string> clicks;
};

constexpr Vec2 kMiddle{640, 360};

TEST_F(Controls, AButtonClicksOnlyForAFingerThatLandsAndLiftsOnIt) {
    LoadScreen("    - {name: Go, template: theme/button, label: Play}");
    // Presses, animation and clicks must work while game time stands still.
    Time::SetScale(0);
    player.Tap("Play");
    EXPECT_EQ(std::exchange(clicks, {}).size(), 1u);

    // The first finger holds the button, so a second finger's tap adds no click and leaves it
    // sunk. Once the first slides off, the button rises, and lifting there does not click.
    const TestPlayer::Finger first = player.Press("Go");
    player.Tap("Go");
    EXPECT_LT(GetShownScale(At<Element>("**/Go")), 0.95f);
    player.Move(first, {300, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(GetShownScale(At<Element>("**/Go")), 1);
    player.Lift(first);

    // The swipe ends on the button but began outside it; the press after it is cut short by the
    // loss of focus. Neither may click.
    player.Swipe({0.1f, 0.5f}, {0.5f, 0.5f});
    player.Press("Go");
    platform->Inject(FocusLostEvent{});
    RunFrames(2);

    At<Button>("**/Go")->interactable = false;
    player.TapAt(kMiddle);
    EXPECT_THAT(clicks, ElementsAre());

    At<Button>("**/Go")->interactable = true;
    // The handler destroys the screen, and the button with it, in the middle of that button's own
    // click.
    At<Button>("**/Go")->onClick.Add(this, [this] { ObjectAt("Screen")->DestroyNow(); });
    player.Tap("Play");
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

// An open tab answers no touch, but looks open rather than out of use.
TEST_F(Controls, AButtonThatDoesNotAnswerIsGreyedUnlessItKeepsItsColours) {
    LoadScreen(
        "    - {name: Off, template: theme/button}\n"
        "    - {name: Open, template: theme/button, Button: {greys: false}}");
    const auto tint = [this](const std::string& path) {
        const std::vector<ShownElement> shown = Screens::GetShown();
        return std::ranges::find(shown, At<Element>(path), &ShownElement::element)->look.tint;
    };
    RunFrames();
    const Color white = tint("**/Open");
    EXPECT_EQ(tint("**/Off"), white);
    for (const char* name : {"**/Off", "**/Open"}) At<Button>(name)->interactable = false;
    RunFrames();
    EXPECT_LT(tint("**/Off").r, white.r * 0.9f);
    EXPECT_EQ(tint("**/Open"), white);
    player.TapAt(kMiddle);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Controls, AButtonSinksRisesAndClicksUnderAnAd) {
    LoadScreen("    - {name: Go, template: theme/button}");
    StandIns::Current().ads.Initialize();
    RunFrames();
    StandIns::Current().ads.Load(AdKind::Rewarded, "unit");
    RunFrames();
    StandIns::Current().ads.Show(AdKind::Rewarded, "shop");
    RunFrames();

    const TestPlayer::Finger finger = player.Press("Go");
    EXPECT_LT(GetShownScale(At<Element>("**/Go")), 0.95f);
    player.Lift(finger);
    RunSeconds(0.3f);
    EXPECT_EQ(GetShownScale(At<Element>("**/Go")), 1);
    EXPECT_THAT(clicks, ElementsAre("Go"));
    // Still suspended at the end, so the press, the rise and the click did not depend on the app
    // resuming.
    EXPECT_TRUE(platform->IsSuspended());
}

TEST_F(Controls, WhatIsInFrontTakesTheTouchWhateverItsScene) {
    LoadYaml("[{name: Cover, Canvas: {order: 5}, Group: {}, Image: {blocks: true}}]");
    LoadScreen(R"(
    - {name: Go, template: theme/button, label: Play, Button: {key: Escape}}
    - {Image: {}}
    - {name: Popup, template: theme/popup, active: false})");
    EXPECT_FALSE(player.Sees("Play"));
    EXPECT_THAT([&] { player.Tap("Play"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("it is under Cover")));
    player.TapAt(kMiddle);
    // Escape is bound to Go, and a covered button must ignore its key as well as touches.
    player.TapKey(Key::Escape);

    At<Group>("Cover")->blocks = false;
    At<Group>("Screen")->interactable = false;
    player.TapAt(kMiddle);
    At<Group>("Screen")->interactable = true;
    // A button shrunk to nothing leaves no area to hit.
    ObjectAt("**/Go")->SetLocalScale(kZero);
    player.TapAt(kMiddle);
    ObjectAt("**/Go")->SetLocalScale(kOne);
    EXPECT_THAT(clicks, ElementsAre());

    player.TapKey(Key::Escape);
    ObjectAt("**/Popup")->SetActive(true);
    // The popup's body swallows this tap, so Go under it stays quiet. The corner tap then lands on
    // the dimmer, and Escape now goes to the popup's Close instead of Go.
    player.TapAt(kMiddle);
    player.TapAt({10, 10});
    player.TapKey(Key::Escape);
    EXPECT_THAT(clicks, ElementsAre("Go", "Dimmer", "Close"));
}

TEST_F(Controls, APagedViewTakesSlidesFromItsButtonsAndRestsOnPages) {
    LoadScreen(R"(
    - name: View
      Element: {size: [400, 200]}
      ScrollView: {content: Pages, paged: true, scrollbar: Bar}
      children:
        - name: Pages
          Element: {anchor: fill-left, size: 0}
          Row: {spacing: 0, hug: true}
          children:
            - {name: One, Button: {}, Element: {size: [400, 200]}}
            - {name: Two, Button: {}, Element: {size: [400, 200]}}
            - {name: Three, Button: {}, Element: {size: [400, 200]}}
    - {name: Bar, template: theme/scrollbar, Element: {anchor: bottom}})");
    const Ref<ScrollView> view = At<ScrollView>("**/View");
    std::vector<int> pages;
    view->onPageChanged.Add(this, [&](int page) { pages.push_back(page); });
    // Gives the content time to settle. Its offset turns negative as later pages come in, so the
    // sign is flipped: page index 1 rests at 400.
    const auto restsAt = [&] {
        RunSeconds(1.5f);
        return RoundToInt(-view->content->GetOffset().x);
    };
    EXPECT_EQ(view->GetPageCount(), 3);
    EXPECT_FALSE(player.CanTouch("Two"));

    // The same 100 units fall short of half a page. Dragged slowly the view springs back; flicked
    // in a tenth of a second it turns the page.
    player.Drag("One", {-100, 0}, 1);
    EXPECT_EQ(restsAt(), 0);
    player.Drag("One", {-100, 0}, 0.1f);
    EXPECT_EQ(restsAt(), 400);
    EXPECT_NEAR(At<Scrollbar>("**/Bar")->GetValue(), 0.5f, 0.001f);
    player.Tap("Two");
    EXPECT_THAT(clicks, ElementsAre("Two"));

    player.Drag("Bar", {500, 0});
    EXPECT_EQ(restsAt(), 800);
    player.Drag("Three", {-150, 0}, 0.1f);
    EXPECT_EQ(restsAt(), 800);
    // Moving the content from code also reports a page change. Drags that settle back on the same
    // page report none, hence just 1, 2, 0.
    view->content->SetOffset({});
    EXPECT_EQ(restsAt(), 0);
    EXPECT_THAT(pages, ElementsAre(1, 2, 0));
}

TEST_F(Controls, AListCoastsOnAndComesBackInsideItsEnds) {
    LoadScreen(R"(
    - name: View
      Element: {size: 400}
      ScrollView: {content: List, axis: Vertical}
      children: [{name: List, Element: {anchor: fill-top, size: 1000}}])");
    const Ref<Element> list = At<Element>("**/List");
    player.Drag("View", {0, 100}, 0.2f);
    RunSeconds(3);
    EXPECT_GT(list->GetOffset().y, 200);
    player.Drag("View", {0, 300}, 0.1f);
    RunSeconds(3);
    // The second drag throws the list past its end, and it returns to 1000 - 400 = 600.
    EXPECT_NEAR(list->GetOffset().y, 600, 0.5f);
}

TEST_F(Controls, AFieldTakesTypingAndKeepsKeysFromOtherControls) {
    LoadScreen(R"(
    - {name: Name, template: theme/text_field, TextField: {maxLength: 6}}
    - {name: Go, template: theme/button, Element: {anchor: top}, Button: {key: Enter}})");
    std::vector<std::string> ended;
    At<TextField>("**/Name")->onEditingEnded.Add(this, [&](const std::string& text) { ended.push_back(text); });
    player.Type("no");
    player.Tap("Name");
    // The first backspace meets an empty field and the second removes the whole é. "<s>" stays
    // literal text, and the limit of 6 counts characters, not bytes, so "dú" is dropped.
    player.Type("\b<s>é\bñandú");
    EXPECT_TRUE(player.Sees("<s>ñan"));
    // Enter ends the editing and is used up by the field, although Go is bound to it. After the
    // tap on Go has ended the next edit, the same key clicks Go.
    player.TapKey(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre());

    player.Tap("Name");
    player.Type("\b");
    player.Tap("Go");
    player.TapKey(Key::Enter);
    EXPECT_THAT(ended, ElementsAre("<s>ñan", "<s>ña"));
    EXPECT_THAT(clicks, ElementsAre("Go", "Go"));
}

}  // namespace
}  // namespace fennick
