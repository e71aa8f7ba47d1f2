/*
 * Shows a form object for as long as the local consent service says its form is up, and hands the
 * player's answer back to that service.
 */
#include "game/services/stand_ins/consent_form_presenter.h"

#include "engine/scene/schema.h"
#include "platform/services/local/stand_ins.h"

namespace fennick {

CONTENT_TYPE(ConsentFormPresenter);

void ConsentFormPresenter::Describe(Schema<ConsentFormPresenter>& schema) {
    schema.Required("form", &ConsentFormPresenter::form);
    // Content binds its buttons to this operation. The plus sign turns the captureless lambda into
    // a plain function pointer.
    schema.Operation(
        "Answer", +[](ConsentFormPresenter&, bool agreed) { StandIns::Current().consent.Answer(agreed); });
}

void ConsentFormPresenter::OnCreate() {
    Object().KeepAcrossLoads();
    StandIns::Current().consent.onFormChanged.Add(this, &ConsentFormPresenter::Refresh);
    Refresh();
}

void ConsentFormPresenter::Refresh() { form->SetActive(StandIns::Current().consent.IsFormShowing()); }

}  // namespace fennick
