#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;

/// Seats each baby that comes into its trigger, and reports it.
class CribController : public Component {
public:
    std::vector<Ref<Character>> captureBabies;

private:
    void OnTriggerBegin(Collider& other) override;
    void Seat(Character& baby, int place) const;
};

}  // namespace fennick
