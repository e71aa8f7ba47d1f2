#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Camera;
class Character;
class Element;
class Image;
class Sprite;
enum class Role;

/// Keeps the top-down radar camera over the player during play.
class FollowPlayer : public Component {
public:
    static void Describe(Schema<FollowPlayer>& schema);

    /// Off while the big radar shows the whole map.
    bool isFollowing = true;

private:
    void OnAfterFrame() override;

    /// Where it was left when it stopped following. It rides on a screen, whose layout would carry it off the map.
    std::optional<Vec3> heldAt;
};

/// The minimap: the radar camera's picture with the player's arrow turning as the camera does, and the big radar mode.
class RadarController : public Component {
public:
    static void Describe(Schema<RadarController>& schema);

    void SpawnCombatMark(Vec3 position);
    void OnOpenBigRadar();
    void OnCloseBigRadar();

    Ref<Element> rectPlayerTransform;
    Ref<Camera> RadarCamera;
    /// Shows what the radar camera draws.
    Ref<Image> picture;
    Ref<SceneObject> combatMark;
    float oldOrthoSize = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

/// The dot over a character that only the radar camera sees, coloured by side.
class MinimapIconManager : public Component {
public:
    static void Describe(Schema<MinimapIconManager>& schema);

    void SetIconColor(const Ref<Character>& changed, Role role);
    void Character_OnDie(const Ref<Character>& killer, const Ref<Character>& victim);
    void ShowEnemy();
    void HideEnemy();

    Ref<Sprite> sprite;
    Ref<Character> character;

private:
    void OnCreate() override;
};

}  // namespace fennick
