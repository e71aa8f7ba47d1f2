#pragma once

namespace fennick {

struct RayHit;

/// Something that opens when a character faces it.
class IOpenable {
public:
    virtual ~IOpenable() = default;

    virtual void OpenDoor(const RayHit& hit, bool isPlayer) = 0;
    virtual void CloseDoor() = 0;
};

}  // namespace fennick
