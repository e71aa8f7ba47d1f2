#include "engine/ui/image.h"
#include "platform/window.h"
#include "support/player.h"

namespace fennick {
namespace {

class Painting : public PlayTest {
public:
    /// The red of a pixel, counted from the bottom left.
    static int RedAt(const FramePixels& frame, int x, int y) {
        return frame.rgba[4 * ((frame.size.y - 1 - y) * frame.size.x + x)];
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
        EXPECT_EQ(RedAt(frame, 600, 360), 255) << yaw;
        EXPECT_EQ(RedAt(frame, 680, 360), 0) << yaw;
    }
}

}  // namespace
}  // namespace fennick
