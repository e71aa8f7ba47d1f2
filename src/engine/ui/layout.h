#pragma once

#include "engine/ui/widget.h"

namespace fennick {

/// Base of what sets the shown children of its element side by side, in order. They keep their own sizes.
class Layout : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

    Vec2 spacing{12};
    Insets padding;
    /// Where the children gather.
    Anchor align;
    /// Makes the element as long as its children need: a row as wide, a column or a grid as high.
    bool hug = false;

protected:
    /// Children follow each other along `axis` in lines of `perLine`.
    void ArrangeLines(int axis, size_t perLine, int huggedAxis);
};

/// From left to right.
class Row : public Layout {
    void Arrange() override;
};

/// From top to bottom.
class Column : public Layout {
    void Arrange() override;
};

/// In rows of a fixed count, from the top.
class Grid : public Layout {
public:
    static void Describe(Schema<Grid>& schema);

    int columns = 1;

private:
    void Arrange() override;
};

}  // namespace fennick
