#pragma once

#include "support/house_test.h"

namespace fennick {

// Where the cat stands to use the stall and the fridge.
inline constexpr Vec3 kBeforeTheStall{20.6f, 0, 33.5f};
inline constexpr Vec3 kBeforeTheFridge{12.5f, 0, 7};

/// A tapping machine of the house, by its name under Pastimes/Machines, its offer and its prompt.
struct Machine {
    const char* name;
    const char* button;
    const char* prompt;
};

inline constexpr Machine kHorse{"Horse", "RIDE HORSE", "TAP TO RIDE!"};
inline constexpr Machine kPiano{"Piano", "PLAY PIANO", "TAP TO PLAY!"};
inline constexpr Machine kTreadmill{"Treadmill", "RUN", "TAP TO RUN!"};
inline constexpr Machine kDrums{"Drums", "PLAY DRUMS", "TAP TO DRUM!"};

/// Walks on to the glowing ring before the machine and takes up its offer.
void GetOn(HouseTest& game, const Machine& machine);
/// Taps the screen as fast as a keen player does until the play ends, and says how long it lasted.
float TapUntilDone(HouseTest& game, const Machine& machine, float seconds = 40);
/// Walks up to the wardrobe and opens it.
void DressUp(HouseTest& game);

}  // namespace fennick
