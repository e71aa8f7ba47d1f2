/*
 * Derives the consent status from a saved choice or, without one, from the last successful update.
 * The form's callers wait in `onAnswered` until `Answer` saves the choice and releases them.
 */
#include "platform/services/local/local_consent.h"

#include "platform/preferences.h"

namespace fennick {

std::optional<bool> LocalConsent::GetChoice() const {
    if (!Preferences::Has(kChoiceKey)) return std::nullopt;
    return Preferences::GetInt(kChoiceKey) == 1;
}

// Tests whether there is a choice, not what it is: a saved 0 is also `Obtained`, and so
// `CanRequestAds` is true after a refusal.
ConsentStatus LocalConsent::GetStatus() const { return GetChoice() ? ConsentStatus::Obtained : updatedStatus; }

bool LocalConsent::CanRequestAds() const {
    return GetStatus() == ConsentStatus::Obtained || GetStatus() == ConsentStatus::NotRequired;
}

void LocalConsent::RequestUpdate(const ConsentRequest& request, const Owner& owner, Done done) {
    Later(owner, [this, request, done = std::move(done)] {
        // A failed update leaves the earlier status as it was.
        if (!IsOnline()) return done(ConsentError{"The consent information could not be updated: no network."});
        if (updateError) return done(updateError);
        // A child cannot consent, so is not asked.
        updatedStatus = required && !request.underAgeOfConsent ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done(std::nullopt);
    });
}

void LocalConsent::ShowFormIfRequired(const Owner& owner, Done done) {
    Later(owner, [this, owner, done = std::move(done)] {
        // Before a successful update the status is `Unknown`, so this finishes without a form.
        if (GetStatus() != ConsentStatus::Required) return done(std::nullopt);
        if (formError) return done(formError);
        onAnswered.Add(owner, [done] { done(std::nullopt); });
        SetFormShowing(true);
    });
}

void LocalConsent::Answer(bool agreed) {
    if (!formShowing) return;
    // Saved before the form goes, so that listeners to `onFormChanged` already see the new status.
    Preferences::SetInt(kChoiceKey, agreed ? 1 : 0);
    SetFormShowing(false);
    Later(this, [this] {
        onAnswered.Raise();
        // Each waiting caller is told once only.
        onAnswered.RemoveAllListeners();
    });
}

void LocalConsent::SetFormShowing(bool showing) {
    if (std::exchange(formShowing, showing) != showing) onFormChanged.Raise();
}

}  // namespace fennick
