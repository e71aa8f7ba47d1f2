#pragma once

#include "engine/ui/widget.h"

namespace fennick {

/// Cuts what is below it to its rectangle, for painting and for touches.
class Mask : public Widget {
private:
    void Affect(Appearance& look) const override;
};

}  // namespace fennick
