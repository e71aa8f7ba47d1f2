#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;

/// Base of a level's mission. It sits on the mission's panel, which starts hidden.
class SideQuest : public Component {
public:
    static void Describe(Schema<SideQuest>& schema);

    virtual void Init();
    virtual void CompleteQuest();

protected:
    Ref<Button> btnSkip;
};

/// The mission of a level that has none: it is complete from the start.
class NoQuest : public SideQuest {
public:
    void Init() override;
};

}  // namespace fennick
