/*
 * Loads canvases from YAML and compares the screen rectangles and positions of their elements with
 * values worked out by hand. The expected numbers assume a 1280 by 720 window with the origin at
 * the bottom left, until a test resizes it. Several checks follow a change without running a
 * frame, so they also require that layout is up to date whenever a position is read.
 */
#include "engine/ui/element.h"

#include "engine/content/content_files.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "support/player.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes where it is when it is made.
class PlaceProbe : public Component {
public:
    Vec2 createdAt;

private:
    // Reads the position during creation, so the test fails if layout is settled only after
    // components are created.
    void OnCreate() override { createdAt = GetPosition(); }
};

CONTENT_TYPE(PlaceProbe);

class Elements : public PlayTest {
public:
    void Resize(PixelSize size) {
        platform->Inject(ResizeEvent{size});
        RunFrames();
    }

    // Expected holds left, bottom, right and top in screen pixels.
    void ExpectRect(const std::string& name, Vec4 expected) {
        const Rect rect = At<Element>("**/" + name)->GetScreenRect();
        EXPECT_LT(distance(Vec4(rect.min, rect.max), expected), 0.01f)
            << fmt::format("{} is at {} {} {} {}", name, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
};

TEST_F(Elements, HangFromTheirAnchorsFromTheStartAndFollowTheWindow) {
    LoadYaml(R"(
- Canvas: {}
  children:
    - {name: Corner, PlaceProbe: {}, Element: {anchor: top-right, at: [-10, -20], size: [100, 50]}}
    - {name: Strip, Element: {anchor: fill-bottom, size: 40, margin: [30, 5]}}
    - name: Plain
      children: [{name: Half, Element: {anchor: [0.5, 0, 1, 1]}}]
    - name: Hidden
      active: false
      Image: {}
      children: [{name: Inner, Element: {anchor: left, size: 10}}]
)");
    EXPECT_EQ(At<PlaceProbe>("**/Corner")->createdAt, Vec2(1270, 700));
    // Placed correctly although its parent is inactive.
    EXPECT_EQ(ObjectAt("**/Inner")->GetPosition(), Vec3(0, 360, 0));
    ExpectRect("Corner", {1170, 650, 1270, 700});
    ExpectRect("Strip", {30, 5, 1250, 45});
    // Plain has no Element, so Half takes its anchors from the canvas beyond it.
    ExpectRect("Half", {640, 0, 1280, 720});

    // Twice the scale, at 4:3. A move is kept, from the anchor.
    ObjectAt("**/Corner")->MoveBy({-100, 0, 0});
    // Width grows 2 times and height about 2.67; the smaller factor sets the scale. Corner's right
    // edge is then 2560 - 2 * 110 = 2340.
    Resize({2560, 1920});
    ExpectRect("Corner", {2140, 1780, 2340, 1880});
    ExpectRect("Strip", {60, 10, 2500, 90});
    EXPECT_EQ(At<Element>("**/Corner")->GetOffset(), Vec2(-110, -20));
    At<Element>("**/Half")->SetAnchor({Vec2(0), Vec2(1)});
    ExpectRect("Half", {0, 0, 2560, 1920});
}

TEST_F(Elements, AreSpawnedAndReparentedLikeAnyObject) {
    ContentFiles::AddYaml("templates/tag.yaml", "Element: {anchor: top-left, at: [10, -10], size: 20}");
    LoadYaml(R"(
- name: Screen
  Canvas: {}
  children: [{name: Card, Element: {size: 200}}]
)");
    const Ref<SceneObject> card = ObjectAt("Screen/Card");
    const Ref<SceneObject> tag = Spawn(Assets::LoadTemplate("tag"), {card});
    // The centred card spans 540 to 740 by 260 to 460, so its top left corner plus (10, -10) gives
    // (550, 450).
    EXPECT_EQ(tag->GetPosition(), Vec3(550, 450, 0));
    EXPECT_EQ(Spawn(tag, {ObjectAt("Screen")})->GetPosition(), Vec3(10, 710, 0));
    // An explicit position wins over the template's anchor, and must survive the next layout.
    const Ref<SceneObject> placed = Spawn(Assets::LoadTemplate("tag"), {card, Vec3(7, 8, 0)});

    // Changing parent keeps the place on screen; the anchor does not pull the tag to the new
    // parent's corner.
    tag->SetParent(ObjectAt("Screen"));
    RunFrames();
    EXPECT_EQ(placed->GetPosition(), Vec3(7, 8, 0));
    EXPECT_EQ(tag->GetPosition(), Vec3(550, 450, 0));

    // Changes made while inactive must hold once the tag is shown again.
    tag->SetActive(false);
    tag->SetParent(card);
    tag->SetLocalPosition(kZero);
    tag->SetActive(true);
    RunFrames();
    EXPECT_EQ(tag->GetPosition(), card->GetPosition());
}

TEST_F(Elements, LayoutsCloseUpRoundTheShownChildren) {
    LoadYaml(R"(
- Canvas: {}
  children:
    - name: Row
      Element: {anchor: bottom-left, size: 100}
      Row: {spacing: 10, padding: 5, hug: true}
      children: [{name: A, Element: {size: 40}}, {name: B, Element: {size: [60, 20], anchor: top-left}}]
    - Column: {spacing: 10, align: top-right}
      children: [{name: C, Element: {size: 40}}, {name: D, Element: {size: 20, anchor: fill-width}}]
    - Grid: {columns: 2, spacing: 0, align: top-left}
      children: [{Element: {size: 50}, repeat: {count: 2, step: 0}}, {name: E, Element: {size: 50}}]
)");
    // Hugging gives 5 + 40 + 10 + 60 + 5 = 120 in width; the height stays 100. B starts at 55, and
    // its own anchor does not move it out of the row.
    ExpectRect("Row", {0, 0, 120, 100});
    ExpectRect("B", {55, 40, 115, 60});
    ExpectRect("C", {1240, 680, 1280, 720});
    ExpectRect("D", {0, 650, 1280, 670});
    // The third cell in two columns wraps to the second row.
    ExpectRect("E", {0, 620, 50, 670});

    ObjectAt("**/A")->SetActive(false);
    ExpectRect("B", {5, 40, 65, 60});
    // The copy joins the row at 5 + 60 + 10 = 75, and the row grows to 140.
    EXPECT_EQ(Spawn(ObjectAt("**/B"), {ObjectAt("**/Row")})->GetPosition(), Vec3(75, 60, 0));
    ExpectRect("Row", {0, 0, 140, 100});
}

TEST_F(Elements, TheLayoutCheckFindsEachKindOfFault) {
    LoadYaml(R"(
- name: S
  Canvas: {}
  children:
    - {name: Out, template: theme/button, Element: {at: [0, 400]}}
    - {name: Tiny, Button: {}, Element: {size: 40, anchor: left}}
    - {name: Long, Text: {text: Far too much to say here}, Element: {size: 60}}
    - {name: A, Button: {}, Element: {size: 100, at: [700, -100], anchor: left}}
    - {name: B, Button: {}, Element: {size: 100, at: [160, -100]}}
)");
    std::vector<std::string> faults = player.FindLayoutFaults();
    EXPECT_THAT(faults, testing::Contains("1280x720: S/Out is off the screen"));
    EXPECT_THAT(faults, testing::Contains("1280x720: S/B overlaps S/A"));
    // The check covers several screen sizes, so one is kept to see each fault once. Out is missing
    // here because 400 above the centre fits when half the height is 480.
    std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("1280x960"); });
    EXPECT_THAT(faults,
                ElementsAre(HasSubstr("Tiny is too small"), HasSubstr("Long has no room"), HasSubstr("overlaps")));
}

}  // namespace
}  // namespace fennick
