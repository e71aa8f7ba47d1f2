#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

/// Lets a key be a finger on the control beside it, while a real finger could reach that control.
class Hotkey : public Widget, public PointerListener {
public:
    static void Describe(Schema<Hotkey>& schema);

    Key key = Key::None;

private:
    Key GetKey() const override { return key; }
};

}  // namespace fennick
