#pragma once

#include "support/chase_test.h"

namespace fennick {

class RudozoVidur;

/// Plays the shipped house by touch, and the chase rounds that it leads to. Each step raises an error if the game does
/// not get where it should.
class HouseTest : public ChaseTest {
public:
    /// For a save, before the game starts: someone who has been here earlier today, so that neither the first intro nor
    /// a popup comes. Levels count from 0.
    static void SaveReturningPlayer(int level = 0);

    /// From the splash to the start menu, with its play button in reach.
    void StartInMenu();
    void WaitForMenu();
    /// From the start menu, through whichever intro comes and the welcome after the first, to the controls.
    void PlayIntro();
    void StartAtHome();
    void WaitForControls(float seconds = 15);

    static RudozoVidur& House();
    static Character& Cat();

    Steering SteerCat();
    /// Turns and tilts the view until the point is in its middle.
    void AimAt(Vec3 point);
    /// Walks up to the thing at this path, and aims at it.
    void Approach(const std::string& path, float within = 3);
};

}  // namespace fennick
