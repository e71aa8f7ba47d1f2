#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/layers.h"

namespace fennick {

class Character;
class ConeFOVData;
class MeshRenderer;
class SceneObject;

/// A character's vision cone: a flat fan of rays that finds the enemies and breakable props in front of it.
class FieldOfView {
public:
    /// The cone starts at `meshFilter`'s object, and faces the same way. Nothing is drawn.
    FieldOfView(const Ref<Character>& character, const Ref<MeshRenderer>& meshFilter);

    /// The cone's shape. It must be set before anything is asked.
    Ref<ConeFOVData> parameter;
    /// The enemies that the last look found. One that was met on two colliders is listed twice.
    std::vector<Ref<Character>> characters;
    std::vector<Ref<SceneObject>> breakableObjectsInView;

    int GetRayCount() const;
    float GetFovAngle() const;
    /// It grows with the viewer's scale ratio.
    float GetViewDistance() const;

    /// Takes one look, which refills both lists.
    void DrawFieldOfView();
    /// Clears the cone's mesh, and leaves the lists as they are.
    void DeleteFieldOfView();

    /// Whether a target that reaches `size` to either side of `a` is in the cone, or touches the viewer. Height and
    /// walls do not count.
    bool IsInRange(Vec3 a, float size) const;
    bool IsInRangeIgnoreDistance(Vec3 a, float size) const;

private:
    void FindWhatIsAtHand();
    void HandleObstructed(const Ref<SceneObject>& object);
    static bool CheckCharacter(const Ref<SceneObject>& object);
    void AddTarget(const Ref<SceneObject>& object);
    bool CheckBreakableObject(const Ref<SceneObject>& object) const;
    void AddBreakableObject(const Ref<SceneObject>& object);

    Ref<Character> character;
    Ref<MeshRenderer> meshFilter;
    std::vector<Ref<SceneObject>> handledObjects;
    LayerMask wallsAndDoors;
    int defaultLayer;
};

}  // namespace fennick
