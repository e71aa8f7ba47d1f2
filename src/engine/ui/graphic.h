#pragma once

#include "engine/ui/widget.h"

namespace fennick {

class Painter;

/// Base of what paints inside a canvas: over its parent and its earlier siblings, and under its children.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Paint(Painter& painter) = 0;

    /// Keeps touches from whatever lies under its rectangle.
    bool blocks = false;
};

}  // namespace fennick
