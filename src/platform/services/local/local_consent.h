#pragma once

#include "base/event.h"
#include "platform/services/consent_service.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// Asks once and remembers the choice. A presenter shows the form while `IsFormShowing` and reports the `Answer`.
class LocalConsent : public ConsentService, public StandIn {
public:
    /// The preference that holds the choice: 1 for yes, 0 for no. A prepared save that has it sees no form.
    static constexpr const char* kChoiceKey = "LocalConsent.choice";

    using StandIn::StandIn;

    ConsentStatus GetStatus() const override;
    bool CanRequestAds() const override;
    void RequestUpdate(const ConsentRequest& request, const Owner& owner, Done done) override;
    void ShowFormIfRequired(const Owner& owner, Done done) override;

    bool IsFormShowing() const { return formShowing; }
    /// Does nothing unless the form is showing.
    void Answer(bool agreed);
    std::optional<bool> GetChoice() const;

    /// The form has appeared or gone.
    Event<> onFormChanged;

    /// Outcomes that a test can set. The update also fails while offline.
    bool required = true;
    std::optional<ConsentError> updateError;
    std::optional<ConsentError> formError;

private:
    void SetFormShowing(bool showing);

    ConsentStatus updatedStatus = ConsentStatus::Unknown;
    bool formShowing = false;
    Event<> onAnswered;
};

}  // namespace fennick
