#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Text;

/// Base of a level's mission. It sits on the mission's panel, which starts hidden.
class SideQuest : public Component {
public:
    static void Describe(Schema<SideQuest>& schema);

    virtual void Init();
    virtual void CompleteQuest();

    static constexpr char kClearTheMap[] = "KILL ALL ENEMIES LEFT IN MAP";
    static constexpr char kMoveOn[] = "OPEN ELEVATOR AND MOVE TO NEXT FLOOR";

protected:
    /// One line, and another after a while, in place of any such pair still showing. It stops if the panel is hidden.
    void ShowInTurn(const Ref<Text>& line, std::string first, float seconds, std::string then);

    Ref<Button> btnSkip;

private:
    static Sequence TwoLines(Ref<Text> line, std::string first, float seconds, std::string then);

    JobHandle lines;
};

/// The mission of a level that has none: it is complete from the start.
class NoQuest : public SideQuest {
public:
    void Init() override;
};

}  // namespace fennick
