/*
 * Renders small scenes and reads pixels back from the captured frames, to check what reaches the
 * screen rather than what the components report. Screen canvases are tested for fills, masks,
 * group alpha and the iris, world canvases for facing and for their limits on screen. Pixel
 * positions count from the bottom left and mostly assume a 1280 by 720 frame. Changes to a scene
 * need a frame run before the capture that should show them.
 */
#include "engine/ui/image.h"
#include "engine/ui/screens.h"
#include "engine/ui/world_canvas.h"
#include "platform/window.h"
#include "support/player.h"

namespace fennick {
namespace {

class Painting : public PlayTest {
public:
    /// The red of a pixel, counted from the bottom left.
    static int RedAt(const FramePixels& frame, int x, int y) {
        // Rows are stored from the top, so y is flipped: at a height of 720, y = 98 reads row 621.
        // Pixels take four bytes, red first.
        return frame.rgba[4 * static_cast<size_t>((frame.size.y - 1 - y) * frame.size.x + x)];
    }
};

TEST_F(Painting, FillsMasksAndGroupsShowTheRightPart) {
    LoadYaml(R"(
- {name: Front, Canvas: {order: 1}, children: [{name: Gauge, Image: {fillAmount: 0.3}, Element: {size: 200}}]}
- Canvas: {}
  Image: {color: black}
  children:
    - Mask: {}
      Group: {alpha: 0.5}
      Element: {anchor: bottom-left, size: 100}
      children: [{Image: {}, Element: {size: 300}}]
)");
    const FramePixels first = Capture();
    // White at half alpha over black gives about 128. Four pixels further right lies outside the
    // 100 wide mask, though the child itself reaches on.
    EXPECT_NEAR(RedAt(first, 98, 98), 128, 2);
    EXPECT_EQ(RedAt(first, 102, 98), 0);

    // Which of the corners are lit: top left, top right, bottom left, bottom right.
    const std::pair<ImageFill, std::string> cases[] = {
        {ImageFill::Right, "x.x."}, {ImageFill::Left, ".x.x"},      {ImageFill::Up, "..xx"},
        {ImageFill::Down, "xx.."},  {ImageFill::Clockwise, ".x.."}, {ImageFill::Anticlockwise, "x..."}};
    for (const auto& [fill, expected] : cases) {
        At<Image>("Front/Gauge")->fill = fill;
        const FramePixels frame = Capture();
        std::string lit;
        // The gauge spans 540 to 740 by 260 to 460, so these points lie 10 pixels inside its
        // corners, top row first. A clockwise fill of 0.3 sweeps 108 degrees from the top, past
        // the top right corner at 45 but short of the bottom right at 135.
        for (const int y : {450, 270}) {
            for (const int x : {550, 730}) lit += RedAt(frame, x, y) > 128 ? 'x' : '.';
        }
        EXPECT_EQ(lit, expected) << ToString(fill);
    }
}

TEST_F(Painting, TheIrisClosesFullyLeavesNoSeamAndOpensClearOfTheWidestScreen) {
    platform->Inject(ResizeEvent{{841, 361}});
    LoadYaml("[{Canvas: {}, Image: {}, children: [{template: theme/iris}]}]");
    const auto countLit = [this](float scale, int fromX, int toX) {
        ObjectAt("**/Hole")->SetLocalScale(Vec3(scale));
        RunFrames();
        const FramePixels frame = Capture();
        int lit = 0;
        for (int y = 0; y < 361; ++y) {
            for (int x = fromX; x < toX; ++x) lit += RedAt(frame, x, y) > 90;
        }
        return lit;
    };
    EXPECT_EQ(countLit(0, 0, 841), 0);
    // With the hole part open, the columns left of it must stay dark; a lit line there would be a
    // seam.
    EXPECT_EQ(countLit(2.37f, 0, 312), 0);
    EXPECT_GT(countLit(2.37f, 420, 421), 150);
    EXPECT_EQ(countLit(16, 0, 841), 841 * 361);
}

TEST_F(Painting, AWorldCanvasReadsTheSameFromBothSides) {
    LoadYaml(R"(
- {Camera: {}, at: [0, 0, -3]}
- name: Bar
  scale: 0.01
  WorldCanvas: {}
  Element: {size: 200}
  Image: {color: black}
  children: [{Image: {fillAmount: 0.5}}]
)");
    for (const float yaw : {0.f, 180.f}) {
        ObjectAt("Bar")->SetEuler({0, yaw, 0});
        RunFrames();
        const FramePixels frame = Capture();
        // These points lie 40 pixels either side of the centre. The left half must be lit at both
        // yaws, so the fill may not appear mirrored from behind.
        EXPECT_EQ(RedAt(frame, 600, 360), 255) << yaw;
        EXPECT_EQ(RedAt(frame, 680, 360), 0) << yaw;
    }
}

TEST_F(Painting, AWorldCanvasCanKeepClearOfTheScreensBarsAndStaySmallUpClose) {
    LoadYaml(R"(
- {Camera: {}, at: [0, 0, -3]}
- {name: Bar, scale: 0.01, WorldCanvas: {faceCamera: true}, Element: {size: [100, 20]}, Image: {color: "#ff0000"}}
)");
    const float unit = Screens::GetPixelsPerUnit();
    const auto& canvas = At<WorldCanvas>("Bar");
    const auto isRed = [](const FramePixels& frame, int x, int y) {
        const size_t at = 4 * static_cast<size_t>((frame.size.y - 1 - y) * frame.size.x + x);
        return frame.rgba[at] > 200 && frame.rgba[at + 1] < 60;
    };
    const auto litRows = [&] {
        RunFrames();
        const FramePixels frame = Capture();
        // Starts as an empty range, so the first red row sets both ends. Just the middle column is
        // scanned.
        std::pair<int, int> rows{frame.size.y, -1};
        for (int y = 0; y < frame.size.y; ++y) {
            if (isRed(frame, frame.size.x / 2, y)) rows = {std::min(rows.first, y), std::max(rows.second, y)};
        }
        return rows;
    };
    // Runs no frames itself, so callers must do so after a change.
    const auto litColumns = [&] {
        const FramePixels frame = Capture();
        int lit = 0;
        for (int x = 0; x < frame.size.x; ++x) lit += isRed(frame, x, frame.size.y / 2);
        return lit;
    };

    // High in the view, where the screens have their bars.
    ObjectAt("Bar")->SetPosition({0, 1.6f, 0});
    // The bar's top edge at 1.7 is just inside the view, which ends at 3 * tan 30° = 1.73, and so
    // within the strip to be kept clear.
    EXPECT_GT(litRows().second, 720 - 100 * unit);
    canvas->screenTopClearance = 100;
    const auto [bottom, top] = litRows();
    EXPECT_LE(top, 720 - 100 * unit);
    EXPECT_GT(top, 720 - 110 * unit);
    EXPECT_NEAR(top - bottom, 0.2f * 720 / (2 * 3 * std::tan(glm::radians(30.f))), 3) << "lowered, not squashed";

    // Half a metre ahead a metre-wide bar would fill the screen.
    ObjectAt("Bar")->SetPosition({0, 0, -2.5f});
    RunFrames();
    EXPECT_GT(litColumns(), 1000);
    // The cap allows 1.5 times the bar's 100 units, so 150 units wide.
    canvas->maxScreenScale = 1.5f;
    RunFrames();
    EXPECT_NEAR(litColumns(), 150 * unit, 3);
}

}  // namespace
}  // namespace fennick
