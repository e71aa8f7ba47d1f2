#include "engine/scene/schema.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/mode/ui_loading_with_anim.h"

namespace fennick {

/// The first scene's start-up. It waits for nobody: it closes the mask, and loads the stored mode behind it.
class UiMainMenu : public Component {
public:
    static void Describe(Schema<UiMainMenu>& schema) {
        schema.Required("fennickGameManager", &UiMainMenu::fennickGameManager);
        schema.Required("uiLoadingWithAnim", &UiMainMenu::uiLoadingWithAnim);
    }

private:
    void OnCreate() override { uiLoadingWithAnim->Register(); }

    void OnFirstFrame() override {
        constexpr int kFramesPerSecond = 60;
        Time::SetTargetFrameRate(kFramesPerSecond);
        SetActive(false);
        uiLoadingWithAnim->Appear({this, [this] { fennickGameManager->LoadLevel(); }});
    }

    Ref<FennickGameManager> fennickGameManager;
    Ref<UiLoadingWithAnim> uiLoadingWithAnim;
};

CONTENT_TYPE(UiMainMenu);

}  // namespace fennick
