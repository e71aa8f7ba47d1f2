#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Asks the side quest for more time.
class QuestTimeButton : public Component {
public:
    static void Describe(Schema<QuestTimeButton>& schema);

    /// This booster costs no turn.
    void Apply() {}
    void AddTime();
};

}  // namespace fennick
