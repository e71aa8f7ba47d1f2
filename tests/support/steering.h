#pragma once

#include "support/player.h"

namespace fennick {

class Character;

/// Gets a character about as a person would: the left thumb on the joystick, the right one turning the view on the look
/// pad, along the ways that the navigation mesh knows. It moves nothing itself.
class Steering {
public:
    /// `lookDegreesPerPercent` is the camera's yaw sensitivity.
    Steering(PlayTest& game, const Ref<Character>& body, float lookDegreesPerPercent)
        : game(game), body(body), lookDegreesPerPercent(lookDegreesPerPercent) {}

    /// Raises an error, which says where it stuck, when the time runs out.
    void WalkTo(Vec3 goal, float within = 1, float seconds = 40);
    /// Keeps after a goal that may move, and faces it once there. False when the time runs out before `done`.
    [[nodiscard]] bool Pursue(const std::function<Vec3()>& goal, const std::function<bool()>& done, float within,
                              float seconds);
    void Face(Vec3 point);

    /// The length of the walk; infinite when there is no way.
    float GetWalkingDistance(Vec3 goal) const;

private:
    Vec3 FindNextCorner(Vec3 goal) const;
    float GetBearing(Vec3 point) const;
    void StepTowards(Vec3 point);
    void TurnTowards(Vec3 point);
    void LetGo();

    PlayTest& game;
    Ref<Character> body;
    float lookDegreesPerPercent;
    std::optional<TestPlayer::Finger> lookFinger;
    /// How far it has slid since it came down, in fractions of the screen's width.
    float lookSlide = 0;
};

}  // namespace fennick
