/*
 * Runs the consent step as a chain of callbacks. `CheckGDPR` asks the service for fresh
 * information, its answer leads on to the form if one is required, and the end of the form raises
 * `InitDone`. An error in the update skips the form but still raises the event.
 */
#include "game/services/consent/consent_manager.h"

#include "engine/scene/schema.h"
#include "platform/services/mobile_ads_service.h"
#include "platform/services/services.h"

namespace fennick {

CONTENT_TYPE(ConsentManager);

void ConsentManager::CheckGDPR() {
    const Services& services = Services::Current();
    services.mobileAds.SetRaiseEventsOnMainThread(true);
    Log::Debug("Consent status: {}", services.consent.GetStatus());
    services.consent.RequestUpdate({.underAgeOfConsent = false}, this,
                                   std::bind_front(&ConsentManager::OnConsentInfoUpdated, this));
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<ConsentError>& consentError) {
    if (consentError) {
        InitDone.Raise();
        Log::Error("{}", consentError->message);
        return;
    }
    Services::Current().consent.ShowFormIfRequired(this, std::bind_front(&ConsentManager::OnFormDone, this));
}

void ConsentManager::OnFormDone(const std::optional<ConsentError>& formError) {
    if (formError) Log::Error("{}", formError->message);
    // Raised after a form error too: it says that the step is over, not that consent was given.
    InitDone.Raise();
    if (!formError && Services::Current().consent.CanRequestAds()) Log::Debug("Ads can be requested");
}

}  // namespace fennick
