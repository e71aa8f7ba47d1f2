#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Text;

/// A line of text that shows only while a level is in play.
class BonusText : public Component {
public:
    static void Describe(Schema<BonusText>& schema);

    Ref<Text> textLabel;

private:
    void OnFrame() override;
};

}  // namespace fennick
