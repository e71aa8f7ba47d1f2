/*
 * Takes one gallery scene through its HUD, a popup, typing and two window sizes, with a screenshot
 * at each stage; the steps share state, so each picture depends on what was tapped, typed or
 * resized before it.
 */
#include "support/player.h"

namespace fennick {
namespace {

using Gallery = PlayTest;

TEST_F(Gallery, TheThemeHoldsAtEveryShapeOfScreen) {
    LoadScene("ui_gallery");
    player.CheckLayout();
    Screenshot("ui_hud");

    player.Tap("Settings");
    player.Drag("Cards", {-120, 0});
    RunSeconds(2);
    player.CheckLayout();
    Screenshot("ui_popup");

    player.TapKey(Key::Escape);
    EXPECT_FALSE(player.Sees("Cat Shop"));
    player.Tap("Your name");
    player.Type("Whiskers");
    platform->Inject(ResizeEvent{{1920, 1440}});
    RunFrames();
    player.PushJoystick({0.6f, 0.6f});
    player.Press("Play");
    Screenshot("ui_large");

    platform->Inject(ResizeEvent{{1120, 480}});
    ObjectAt("Cover")->SetActive(true);
    RunFrames();
    Screenshot("ui_iris");
}

}  // namespace
}  // namespace fennick
