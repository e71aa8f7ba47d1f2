/*
 * Measures the active children of an element and packs them into lines, then places each one. Row
 * and Column use a single endless line, while Grid starts a new one after a set number of
 * children. A first pass collects sizes and starts, the totals then resize the element if it hugs,
 * and a last pass turns the leftover space into offsets.
 */
#include "engine/ui/layout.h"

#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr int kAcross = 0;
constexpr int kDownwards = 1;
constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

/// A child, and how far along its line it starts.
struct Slot {
    Ref<Element> element;
    Vec2 size;
    float start;
};

struct Line {
    std::vector<Slot> slots;
    Vec2 size;
};

}  // namespace

CONTENT_TYPE(Row);
CONTENT_TYPE(Column);
CONTENT_TYPE(Grid);

void Layout::Describe(Schema<Layout>& schema) {
    schema.Extends<Widget>();
    schema.Field("spacing", &Layout::spacing);
    schema.Field("padding", &Layout::padding);
    schema.Field("align", &Layout::align);
    schema.Field("hug", &Layout::hug);
}

void Grid::Describe(Schema<Grid>& schema) {
    schema.Extends<Layout>();
    schema.Required("columns", &Grid::columns);
}

void Row::Arrange() { ArrangeLines(kAcross, kNoLimit, kAcross); }
void Column::Arrange() { ArrangeLines(kDownwards, kNoLimit, kDownwards); }
// A count of zero or less becomes one column; a negative number turned into size_t would be a huge
// limit.
void Grid::Arrange() { ArrangeLines(kAcross, std::max(columns, 1), kDownwards); }

void Layout::ArrangeLines(int axis, size_t perLine, int huggedAxis) {
    const int other = 1 - axis;
    std::vector<Line> lines;
    for (const Ref<SceneObject>& child : Object().GetChildren()) {
        const Ref<Element> element = child->IsActiveSelf() ? child->Find<Element>() : nullptr;
        if (!element) continue;
        if (lines.empty() || lines.back().slots.size() == perLine) lines.emplace_back();
        Line& line = lines.back();
        // With a spacing of 12, children 100 and 50 long start at 0 and 112, and the line ends at
        // 162. No gap follows the last child.
        const Slot slot{element, element->GetSize(), line.slots.empty() ? 0 : line.size[axis] + spacing[axis]};
        line.slots.push_back(slot);
        line.size[axis] = slot.start + slot.size[axis];
        line.size[other] = std::max(line.size[other], slot.size[other]);
    }
    Vec2 total;
    for (const Line& line : lines) {
        total[axis] = std::max(total[axis], line.size[axis]);
        total[other] += line.size[other] + (&line == &lines.front() ? 0 : spacing[other]);
    }
    if (hug) {
        Vec2 size = GetElement().GetSize();
        size[huggedAxis] = (total + padding.GetTotal())[huggedAxis];
        GetElement().SetSize(size);
    }

    // From here on, y runs down from the top-left corner.
    const Rect area = padding.Shrink(GetElement().GetRect());
    // The pivot's y counts upwards, so it is flipped: 0 now gathers at the left or top, 1 at the
    // right or bottom.
    const Vec2 gather(align.pivot.x, 1 - align.pivot.y);
    Vec2 lineCorner = (area.GetSize() - total) * gather;
    for (const Line& line : lines) {
        for (const Slot& slot : line.slots) {
            Vec2 center = lineCorner + slot.size / 2.f;
            // A line shorter than the longest shifts by its share of the difference: 200 of 300
            // units with a gather of 0.5 moves 50.
            center[axis] += slot.start + (total[axis] - line.size[axis]) * gather[axis];
            center[other] += (line.size[other] - slot.size[other]) * gather[other];
            slot.element->PutInSlot({area.min.x + center.x, area.max.y - center.y});
        }
        lineCorner[other] += line.size[other] + spacing[other];
    }
}

}  // namespace fennick
