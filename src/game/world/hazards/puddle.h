#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/per_run.h"
#include "engine/scene/component.h"

namespace fennick {

class AudioSource;
class Character;
class Sprite;

/// A spill on the floor: whoever walks through it leaves a trail of fading footprints for a while after.
class Puddle : public Component {
public:
    static void Describe(Schema<Puddle>& schema);

    /// How many characters print footprints now, for whichever puddle.
    static int CountAffected();

    /// A template, spawned from the pool: one footprint, lying flat.
    Ref<Sprite> footprint;
    float footprintLifeTime = 2;
    float timeBetweenFootStep = 0.2f;
    /// Seconds of printing after the last step in the puddle.
    float affectTime = 8;
    /// Its outline is the puddle's.
    Ref<Sprite> puddleSprite;
    /// Squelches when someone steps in.
    Ref<AudioSource> audioSource;

private:
    /// Who prints, and for which puddle. Entries go with their character or their puddle.
    struct Print {
        Ref<Character> character;
        JobHandle steps;
        const Puddle* puddle = nullptr;
        /// Whether it stood in the puddle at the last step.
        bool wasInside = false;
    };
    static inline PerRun<std::vector<Print>> effectingCharacters;

    struct Trail {
        Ref<Sprite> footprint;
        float lifeTime = 0;
        float stepSeconds = 0;
        float affectTime = 0;
        float height = 0;
        Bounds area;
    };

    void OnPhysicsStep() override;
    void OnDestroy() override;

    Bounds GetArea() const;
    static bool IsInside(const Bounds& area, Vec3 position);
    static Sequence PrintSteps(Ref<Character> character, Trail trail);
    static void PrintStep(Character& character, const Trail& trail, bool isRight);
    static void ForgetGone();
};

}  // namespace fennick
