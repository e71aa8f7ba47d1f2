#pragma once

#include "game/screens/base/ui_canvas.h"

namespace fennick {

/// The game's own consent question, put at most once in an installation's life.
class PopupGDPR : public UICanvas {
public:
    static void Describe(Schema<PopupGDPR>& schema);

    /// Whether it has been shown before. If not, it shows itself now.
    bool IsChecked();
    void OnClickAgree();
    void OnClikNoAgree();
};

}  // namespace fennick
