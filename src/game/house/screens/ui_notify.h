#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class Image;
class Text;

/// The house's toasts, and its warning line.
class UiNotify : public Component {
public:
    static void Describe(Schema<UiNotify>& schema);

    /// Takes the place of a toast that is still showing.
    void Notify(const std::string& txtDisplay);
    void ShowWarning(const std::string& txtDisplay);

private:
    void OnFirstFrame() override { SetUp(); }
    void OnFrame() override;
    void SetUp();

    Ref<SceneObject> objNotify;
    Ref<Image> imgNotiBg;
    Ref<Text> txtNotiDisplay;
    Ref<Text> txtWarning;
    Ref<SceneObject> objWarning;
    bool isStarted = false;
    Tween animSequence;
    /// The seconds left to the warning.
    float warningTimer = 0;
};

}  // namespace fennick
