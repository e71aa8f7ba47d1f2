#pragma once

#include <map>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class TimelinePlayer;

NAMED_ENUM(TypeCutscene, INTRO, JETPACK);

/// A timeline with a cast of its own, which leaves the pet alone.
class Cutscene : public Component {
public:
    static void Describe(Schema<Cutscene>& schema);

    void Play();
    void End();

    /// Where whoever plays it should leave the pet.
    Ref<SceneObject> posAfterCutscene;
    // Each listener is called once, and then dropped.
    Event<> OnStart;
    Event<> OnEnd;

private:
    Sequence WaitForEnd();

    Ref<TimelinePlayer> director;
    bool isTeleAfterCutscene = false;
    JobHandle endWatch;
};

/// The house's cutscenes, by kind.
class CutsceneManager : public Component {
public:
    static void Describe(Schema<CutsceneManager>& schema);

    std::map<TypeCutscene, Ref<Cutscene>> dictCutscenes;
};

}  // namespace fennick
