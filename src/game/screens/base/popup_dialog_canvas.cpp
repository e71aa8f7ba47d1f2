/*
 * Shows a single message dialog that its close button hides. Show and Hide keep isShow in step
 * with the object's active state, and hiding also plays the button sound.
 */
#include "game/screens/base/popup_dialog_canvas.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {

CONTENT_TYPE(PopupDialogCanvas);

void PopupDialogCanvas::Describe(Schema<PopupDialogCanvas>& schema) {
    schema.Required("text", &PopupDialogCanvas::text);
    schema.Required("btnClose", &PopupDialogCanvas::btnClose);
}

void PopupDialogCanvas::OnCreate() {
    Singleton::OnCreate();
    if (!isDestroy) GetInstance()->Init();
    // If Show ran before this point, isShow is already true and the dialog stays up.
    if (!isShow) Hide();
    btnClose->onClick.Add(this, &PopupDialogCanvas::Hide);
}

void PopupDialogCanvas::Show(const std::string& txt) {
    isShow = true;
    text->text = txt;
    SetActive(true);
}

void PopupDialogCanvas::Hide() {
    // A destroyed dialog has nothing left to deactivate, so the sound is skipped as well.
    if (IsDestroyed()) return;
    SetActive(false);
    isShow = false;
    SoundManager::GetInstance()->PlaySoundButton();
}

}  // namespace fennick
