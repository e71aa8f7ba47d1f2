/*
 * Checks drawing, window sizing and the translation of SDL events. Start() gives a platform that
 * draws without SDL video, while OpenWindow() goes through SDL and so depends on environment
 * variables. Tests change those only through SetEnvironment(), which notes the outer values so
 * that the destructor can put them back for the tests that follow.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "base/error.h"
#include "platform/files.h"
#include "platform/input_snapshot.h"
#include "platform/platform_fixture.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlatformWindow : public PlatformFixture {
public:
    ~PlatformWindow() override {
        for (const auto& [name, value] : outerEnvironment) Put(name, value);
    }

protected:
    void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
        const char* outer = getenv(name.c_str());
        // Only the first call for a name records its value, so setting DISPLAY twice in one test
        // still restores what was there before. The text is copied because a later setenv may
        // invalidate the pointer from getenv. An empty optional means the variable was not set.
        outerEnvironment.try_emplace(name, outer ? std::optional<std::string>(outer) : std::nullopt);
        Put(name, value);
    }

    void OpenWindow() {
        platform = std::make_unique<Platform>(
            PlatformOptions{.dataFolder = folder, .windowSize = {400, 200}, .fixedClock = true});
    }

private:
    static void Put(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> outerEnvironment;
};

TEST_F(PlatformWindow, DrawsOffScreenAndKeepsItsContextThroughAResize) {
    // The second run shows that a context can be made again after the first platform is gone.
    for (int run = 0; run < 2; ++run) {
        Start();
        Window& window = platform->GetWindow();
        Poll();
        EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));

        window.EnsureContext();
        // Set before the resize and used after it: the red clear comes out only if the same
        // context, with its state, survived. The alpha of 0 must still read back as 255.
        glClearColor(1, 0, 0, 0);
        Frame({ResizeEvent{{1400, 901}}});
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // OpenGL counts rows from the bottom, so row 900 of 901 is the top one. Its green pixel
        // comes first in the frame, which shows that ReadFrame() returns rows from the top down.
        glScissor(0, 900, 1, 1);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        GLint stencilBits = 0;
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        EXPECT_EQ(stencilBits, 8);

        const FramePixels frame = window.ReadFrame();
        ASSERT_EQ(frame.size, PixelSize(1400, 901));
        EXPECT_THAT(std::span(frame.rgba).first(4), ElementsAre(0, 255, 0, 255));
        EXPECT_THAT(std::span(frame.rgba).last(4), ElementsAre(255, 0, 0, 255));
        ASSERT_TRUE(frame.SavePng(folder / "shots/frame.png"));
        EXPECT_TRUE(Files::Read(folder / "shots/frame.png")->starts_with("\x89PNG"));
    }
}

TEST(FitWithin, ShrinksAWindowToTheScreenInTheSameShape) {
    // Each case is wanted, room, fitted. For the tall one, 1280 * 600 / 720 is 1066.67 and is cut
    // to 1066; in a room of 1 by 1 the height would fall to 0 and is held at 1.
    const std::tuple<PixelSize, PixelSize, PixelSize> cases[] = {
        {{1280, 720}, {1920, 1080}, {1280, 720}},  // room to spare
        {{1280, 720}, {1280, 720}, {1280, 720}},   // a snug fit
        {{1280, 720}, {1024, 768}, {1024, 576}},   // too wide
        {{1280, 720}, {1920, 600}, {1066, 600}},   // too tall
        {{4000, 3000}, {800, 800}, {800, 600}},    // both
        {{1280, 720}, {1, 1}, {1, 1}},             // never nothing
    };
    for (const auto& [wanted, room, fitted] : cases)
        EXPECT_EQ(FitWithin(wanted, room), fitted) << room.x << "x" << room.y;
}

TEST_F(PlatformWindow, SaysSoWhenThereIsNoDisplay) {
    SetEnvironment("SDL_VIDEODRIVER", std::nullopt);
    // Without this SDL could open a window through Wayland and never look at DISPLAY.
    SetEnvironment("WAYLAND_DISPLAY", std::nullopt);
    for (const char* display : {"", ":59999"}) {
        SetEnvironment("DISPLAY", display);
        EXPECT_THAT([&] { OpenWindow(); }, testing::ThrowsMessage<Error>(HasSubstr("needs a display")));
    }
}

TEST_F(PlatformWindow, TranslatesTheMouseFingersAndKeys) {
    SetEnvironment("SDL_VIDEODRIVER", "offscreen");
    OpenWindow();
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 900, .x = 0.25f, .y = 0.75f}});
    const std::pair<SDL_Scancode, Key> keys[] = {
        {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_UP, Key::Up}};
    for (const auto& [code, key] : keys) push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}});
    Poll();

    const InputSnapshot& input = platform->GetInput();
    ASSERT_TRUE(input.FindTouch(kMouseFinger) && input.FindTouch(0));
    // The mouse at pixel (10, 0) from the top left becomes that pixel's centre measured from the
    // bottom left: 10 + 0.5 and 200 - 0.5.
    EXPECT_LT(distance(input.FindTouch(kMouseFinger)->position, Vec2(10.5f, 199.5f)), 0.01f);
    // SDL gives fingers as fractions of the window: 0.25 * 400 is 100 and (1 - 0.75) * 200 is 50.
    // The finger's own id of 900 is replaced by 0.
    EXPECT_EQ(input.FindTouch(0)->position, Vec2(100, 50));
    for (const auto& [code, key] : keys) EXPECT_TRUE(input.WasPressed(key)) << ToString(key);
}

TEST_F(PlatformWindow, AHiddenPointerShowsWhileItIsMoved) {
    SetEnvironment("SDL_VIDEODRIVER", "offscreen");
    OpenWindow();
    platform->GetWindow().SetPointerVisible(false);
    Poll();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_Event hover{.motion = {.type = SDL_MOUSEMOTION}};
    SDL_PushEvent(&hover);
    Poll();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // With no further movement the pointer goes back to hidden within these polls.
    Poll(180);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

}  // namespace
}  // namespace fennick
