#pragma once

#include "engine/scene/component.h"
#include "platform/services/consent_service.h"

namespace fennick {

/// The step of start-up that asks for consent, if the player has to be asked, before any ad is requested.
class ConsentManager : public Component {
public:
    void CheckGDPR();
    void OnConsentInfoUpdated(const std::optional<ConsentError>& consentError);

    /// Raised once for each `CheckGDPR`, whatever the outcome.
    Event<> InitDone;

private:
    void OnFormDone(const std::optional<ConsentError>& formError);
};

}  // namespace fennick
