#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace fennick {

class ConsentManager;
class Group;
class Image;

/// The splash: waits for consent, starts the ads, loads the menu's scene behind its loading bar and fades away.
class LoadingStartManager : public Component {
public:
    static inline Ref<LoadingStartManager> Instance;
    static void Describe(Schema<LoadingStartManager>& schema);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    void Init();
    void LoadMasterLevel();
    void RunLoadingBar();
    Sequence Fade();
    static void CheckShowAOA();

    Ref<Group> group;
    Ref<Image> imgLoading;
    /// The seconds that the first part of the bar takes.
    float timeLoading = 5;
    SceneRequest loadSceneAsync;
    Ref<ConsentManager> consentManager;
};

}  // namespace fennick
