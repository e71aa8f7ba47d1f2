/*
 * Fills a congratulation screen from a creature's data and shows it, with the player's controls
 * switched off until it closes. Display looks the creature up by name in D_MementoCollection, and
 * both it and the close button go through Toggle, which keeps screen and controls opposite.
 */
#include "game/house/keepsakes/ui_acquire_memento.h"

#include <cctype>

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/creatures/vobbi.h"

namespace fennick {

CONTENT_TYPE(D_MementoCollection);
CONTENT_TYPE(UiAcquireMemento);

void D_MementoCollection::Describe(Schema<D_MementoCollection>& schema) {
    schema.Required("vobbiCollection", &D_MementoCollection::vobbiCollection);
}

// The name must match exactly, case included; if two creatures share one, the first in the list
// wins.
Ref<D_Vobbi> D_MementoCollection::GetInfoVobbi(std::string_view name) const {
    const auto found =
        std::ranges::find_if(vobbiCollection, [&](const Ref<D_Vobbi>& vobbi) { return vobbi->name == name; });
    return found == vobbiCollection.end() ? nullptr : *found;
}

void UiAcquireMemento::Describe(Schema<UiAcquireMemento>& schema) {
    schema.Required("dataMemento", &UiAcquireMemento::dataMemento);
    schema.Required("imgIcon", &UiAcquireMemento::imgIcon);
    schema.Required("txtItemName", &UiAcquireMemento::txtItemName);
    schema.Required("txtTitle", &UiAcquireMemento::txtTitle);
    schema.Required("txtDescription", &UiAcquireMemento::txtDescription);
    schema.Required("btnClose", &UiAcquireMemento::btnClose);
    schema.Field("defaultNameColor", &UiAcquireMemento::defaultNameColor);
}

void UiAcquireMemento::OnFirstFrame() {
    btnClose->onClick.Add(this, [this] {
        SoundController::Instance->PlaySoundButton();
        Toggle(false);
    });
}

void UiAcquireMemento::Display(TypeMemento typeMemento, const std::string& id) {
    // The screen is reused, so the colour of the creature shown before has to be undone.
    txtItemName->color = defaultNameColor;
    if (typeMemento == TypeMemento::VOBBI) {
        const Ref<D_Vobbi> vobbi = dataMemento->GetInfoVobbi(id);
        // Thrown before Toggle, so a wrong id neither shows the screen nor takes the controls
        // away.
        if (!vobbi) throw Error("the mementos have no creature called {}", id);
        imgIcon->texture = vobbi->icon;
        txtItemName->text = vobbi->name;
        // Changes only the text on screen. The creature's own name keeps its case, which later
        // lookups depend on.
        for (char& letter : txtItemName->text) letter = static_cast<char>(std::toupper(letter));
        txtItemName->color = vobbi->primaryColor;
        txtTitle->text = "CONGRATULATIONS!";
        txtDescription->text = vobbi->textWhenAcquired;
    }
    Toggle(true);
}

void UiAcquireMemento::Toggle(bool isOn) {
    // Hiding the screen by SetActive alone would leave the controls off.
    RudozoVidur::Instance->ToggleCanvasControl(!isOn);
    SetActive(isOn);
}

}  // namespace fennick
