/*
 * Decides at the first frame, from the saved flag, whether the letter and its arrow show or the
 * letter hides along with the task and info panels. Reading the letter sets the flag and brings up
 * both panels.
 */
#include "game/house/keepsakes/start_letter.h"

#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/tasks/task_system.h"

namespace fennick {

CONTENT_TYPE(StartLetter);

void StartLetter::Describe(Schema<StartLetter>& schema) {
    schema.Required("tutArrow", &StartLetter::tutArrow);
    schema.Operation("OnReadLetter", &StartLetter::OnReadLetter);
    schema.Operation("ToggleTutArrow", &StartLetter::ToggleTutArrow);
}

void StartLetter::OnFirstFrame() {
    // On a new game the panels aren't touched here; OnReadLetter turns them on.
    if (!BriselDataManager::IsReadStartLetter()) {
        ToggleTutArrow(true);
        SetActive(true);
        return;
    }
    // Read in an earlier game: the letter is gone, and the panels wait behind the start menu until play starts.
    ToggleTutArrow(false);
    SetActive(false);
    RudozoVidur& house = *RudozoVidur::Instance;
    house.taskSystem->ToggleActive(false);
    house.ToggleInfoUi(false);
}

void StartLetter::OnReadLetter() {
    // Once this is set, the next first frame takes the other branch and the letter stays hidden.
    BriselDataManager::SetReadStartLetter();
    RudozoVidur& house = *RudozoVidur::Instance;
    house.taskSystem->ToggleActive(true);
    house.ToggleInfoUi(true);
}

void StartLetter::ToggleTutArrow(bool isOn) { tutArrow->SetActive(isOn); }

}  // namespace fennick
