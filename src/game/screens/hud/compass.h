#pragma once

#include <array>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class Character;
class Image;
class Text;
enum class Role;

NAMED_ENUM(CompassTargetType, Ally, Enemy);

/// A mark on the compass strip for a character that the strip keeps an eye on.
class Observe : public Component {
public:
    static void Describe(Schema<Observe>& schema);

    /// Green for the player's side, red for the other.
    void SetColor();
    static bool IsEvil(Role role);

    Ref<SceneObject> target;
    Ref<Character> character;
    Ref<Image> image;

private:
    void OnCreate() override;
};

/// The strip along the top of the screen whose south mark slides as the camera turns.
class Compass : public Component {
public:
    static inline Ref<Compass> Instance;

    static void Describe(Schema<Compass>& schema);

    void RegisterObserve(const Ref<Observe>& observe);
    void RemoveObserve(const Ref<Observe>& observe);
    /// Destroys every mark.
    void ClearAllObserve();
    void UpdateObserve(Observe& observe);

    /// Where along the strip, from 0 at the left end to 1 at the right, a heading lies that is `signedAngle` degrees
    /// from the reference.
    static float GetStripShare(float signedAngle);
    /// The heading of a horizontal forward, from south: negative to the east.
    static float GetSignedAngleFromSouth(Vec2 forward);

    /// The left end, then the right.
    std::vector<Ref<SceneObject>> boundaries;
    Ref<SceneObject> SouthMark;
    Ref<SceneObject> target;
    Ref<SceneObject> observePfb;
    std::vector<Ref<Observe>> observes;
    Vec2 targetForwardXY{0};

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void PlaceOnStrip(SceneObject& mark, float signedAngle) const;
};

/// The name over a character, coloured by its side, hidden while it is disguised or in a closet.
class CharacterNameTag : public Component {
public:
    static void Describe(Schema<CharacterNameTag>& schema);

    void OnProp(const Ref<Character>& prop);
    void OnUnprop(const Ref<Character>& prop);
    void OnExitIngameState();
    void OnEnterIngameState();

    Ref<Character> character;
    Ref<Text> nameTag;
    Ref<SceneObject> nameTagPivot;
    bool IsShow = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Keeps the tag readable: near the camera it shrinks with the distance, and right next to it it dwindles away.
    void FitToDistance(float distance);

    Vec3 pivotScale{1};
};

/// The hint over a character in the level that teaches putting the baby to bed.
class BabyTuts : public Component {
public:
    /// The displayed level that teaches it.
    static constexpr int kCribLevel = 2;

    static void Describe(Schema<BabyTuts>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 localScale{1};
    Ref<Character> m_character;
};

}  // namespace fennick
