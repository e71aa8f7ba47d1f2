#pragma once

#include <string>

#include "engine/ui/screens.h"
#include "support/chase_test.h"

namespace fennick {

/// Plays the chase side's shops and rewards by touch, from a save made for each. A file's own helpers are free
/// functions in it.
class Shops : public ChaseTest {
public:
    /// Pictures of the game as it stands at 4:3 and at 21:9 too, for what the layout check cannot judge, such as a
    /// figure in the world beside a panel.
    void ScreenshotEachShape(const std::string& name) {
        const PixelSize original(Screens::GetSize());
        for (const auto& [size, shape] :
             {std::pair{PixelSize(1280, 960), "4x3"}, std::pair{PixelSize(1680, 720), "21x9"}}) {
            platform->Inject(ResizeEvent{size});
            RunFrames(2);
            Screenshot(name + "_" + shape);
        }
        platform->Inject(ResizeEvent{original});
        RunFrames(2);
    }
};

}  // namespace fennick
