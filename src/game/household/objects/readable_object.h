#pragma once

#include <string>

#include "base/enum.h"
#include "game/household/objects/interactable_object.h"

namespace fennick {

/// A world axis; the R ones point the other way.
NAMED_ENUM(TypeAxis, Up, Right, Forward, RUp, RRight, RForward);

/// A note or a picture that flies up in front of the pet's eyes, and shows its message until that is closed.
class ReadableObject : public InteractableObject {
public:
    static void Describe(Schema<ReadableObject>& schema);

    void Interact() override;
    void MoveToRead();
    /// Puts it away again: it drops where it was shown, or shrinks away when it is used up by a read.
    void DoneReading();
    static Vec3 GetAxis(TypeAxis typeAxis);

    /// Names the message.
    std::string id;
    /// Which of its own axes faces the reader.
    TypeAxis typeAxis = TypeAxis::Forward;
    bool isRightSide = true;
    bool isDispose = false;
    /// How far in front of the eyes it is held.
    float readDistance = 2;
    Event<> onDoneReading;

private:
    void OnFirstFrame() override;
    void FreeThePet();
};

}  // namespace fennick
