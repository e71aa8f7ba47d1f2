/*
 * Opens a page of text by id and returns control to the object being read when the page is closed.
 * ReadableLibrarian holds that object, shows its page through ReadableMessage and owns the close
 * button, whose tap ends the reading. ReadableMessage and ReadableHint share ShowPage and differ
 * only in who uses them.
 */
#include "game/house/keepsakes/readable_librarian.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/objects/readable_object.h"

namespace fennick {
namespace {

void ShowPage(const std::map<std::string, Ref<SceneObject>>& pages, Ref<SceneObject>& current, Component& panel,
              const std::string& id) {
    // The old page goes first, so two never show together, and asking for the page already open
    // turns it off and on again.
    if (current) current->SetActive(false);
    current = nullptr;
    const auto page = pages.find(id);
    // The panel itself is left as it was: an open one stays open with no page in it.
    if (page == pages.end()) return;
    current = page->second;
    current->SetActive(true);
    panel.SetActive(true);
}

}  // namespace

CONTENT_TYPE(ReadableMessage);
CONTENT_TYPE(ReadableHint);
CONTENT_TYPE(ReadableLibrarian);

void ReadableMessage::Describe(Schema<ReadableMessage>& schema) {
    schema.Required("dictContents", &ReadableMessage::dictContents);
    schema.Operation("Display", &ReadableMessage::Display);
    schema.Operation("Close", &ReadableMessage::Close);
}

void ReadableMessage::Display(const std::string& id) { ShowPage(dictContents, currentContent, *this, id); }

// Hides the panel but keeps the current page, which the next Display then turns off before showing
// its own.
void ReadableMessage::Close() { SetActive(false); }

void ReadableHint::Describe(Schema<ReadableHint>& schema) {
    schema.Required("dictContents", &ReadableHint::dictContents);
    schema.Operation("Display", &ReadableHint::Display);
    schema.Operation("Close", &ReadableHint::Close);
}

void ReadableHint::Display(const std::string& id) { ShowPage(dictContents, currentContent, *this, id); }

void ReadableHint::Close() { SetActive(false); }

void ReadableLibrarian::Describe(Schema<ReadableLibrarian>& schema) {
    schema.Required("readableMessage", &ReadableLibrarian::readableMessage);
    schema.Required("btnClose", &ReadableLibrarian::btnClose);
}

void ReadableLibrarian::OnFirstFrame() {
    btnClose->onClick.Add(this, &ReadableLibrarian::Close);
    // The button has nothing to close until OpenMessage shows it.
    ToggleButtonClose(false);
}

void ReadableLibrarian::OpenMessage(const Ref<ReadableObject>& readableObject) {
    ToggleButtonClose(true);
    currentReadable = readableObject;
    readableMessage->Display(readableObject->id);
}

void ReadableLibrarian::Close() {
    SoundController::Instance->PlaySoundButton();
    ToggleButtonClose(false);
    readableMessage->Close();
    // Cleared before the call, so a later Close finds null and doesn't tell the object twice, and
    // DoneReading may open another message without having it wiped.
    if (const Ref<ReadableObject> reading = std::exchange(currentReadable, nullptr)) reading->DoneReading();
}

void ReadableLibrarian::ToggleButtonClose(bool isOn) { btnClose->SetActive(isOn); }

}  // namespace fennick
