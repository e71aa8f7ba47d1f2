#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Image;

/// The cover that hides a change of scene. Its icon is a hole, which shrinks to close it and grows to open it.
/// An animation that is asked for during another takes its place, and the earlier callback is still made on time.
class UiLoadingWithAnim : public Component {
public:
    static inline Ref<UiLoadingWithAnim> Instance;

    static void Describe(Schema<UiLoadingWithAnim>& schema);

    /// Becomes the instance unless there is one. For a cover that starts hidden, and so has not been created yet.
    void Register();
    /// Closes the cover, and leaves it closed.
    void Appear(Callback onAnimFinished = {});
    /// Opens a cover that is showing, and then hides it.
    void Disappear(Callback onAnimFinished);
    /// Shows the cover first.
    void Disappear();

private:
    void OnCreate() override { Register(); }
    void Animate(bool cover, Callback onAnimFinished);

    /// The icon's scale at which none of the cover is left in view.
    float maxScale = 16;
    Ref<Image> maskIcon;
    int animationsStarted = 0;
};

}  // namespace fennick
