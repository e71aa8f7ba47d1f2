#pragma once

#include "game/shell/state/cameraman.h"

namespace fennick {

NAMED_ENUM(Tabvale_TypeCamera, DEFAULT, TREADMILL, PIANO, DRUM, TOY_HORSE, WARDROBE, BED_CUSTOMIZE);

/// Switches between the pet's own view and the fixed views of the house.
class Tabvale_Cameraman : public Cameraman<Tabvale_TypeCamera> {
private:
    void OnFirstFrame() override { ChangeCamera(Tabvale_TypeCamera::DEFAULT); }
};

}  // namespace fennick
