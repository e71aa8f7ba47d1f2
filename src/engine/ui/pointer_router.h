#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace fennick {

class InputSnapshot;
struct Touch;

/// Takes each finger to the control that it came down on, and each key to the control that it stands for.
class PointerRouter {
public:
    void Route(const InputSnapshot& input);
    bool Holds(int finger) const;
    /// Whether a control that passes drags let go of this finger, which has not been lifted since.
    bool HasLetGo(int finger) const { return std::ranges::count(letGo, finger) > 0; }

private:
    struct Press {
        Pointer pointer;
        /// Empty when the finger came down on something that does not answer.
        Ref<SceneObject> control;
        Key key = Key::None;
    };

    /// These two return false once the press is over.
    bool FollowTouch(Press& press, const Touch* touch);
    static bool FollowKey(const Press& press, const InputSnapshot& input);
    /// Returns false when the control lets go of the finger instead.
    static bool HandOverDrag(Press& press);
    void BeginTouch(const Touch& touch);
    void BeginKey(Key key);
    void Begin(const Press& press);

    std::vector<Press> presses;
    std::vector<int> letGo;
};

}  // namespace fennick
