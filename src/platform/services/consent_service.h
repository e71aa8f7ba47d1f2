#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/enum.h"
#include "base/ref.h"

namespace fennick {

/// `Obtained` means that the player has answered, either way.
NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

/// Why a consent step failed.
struct ConsentError {
    std::string message;
};

/// Asks the player, once, whether ads may be personalised.
class ConsentService {
public:
    using Done = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~ConsentService() = default;

    virtual ConsentStatus GetStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Finds out whether the player has to be asked.
    virtual void RequestUpdate(const ConsentRequest& request, const Owner& owner, Done done) = 0;
    /// Is done when the form has been answered, or with nothing shown when none is required.
    virtual void ShowFormIfRequired(const Owner& owner, Done done) = 0;
};

}  // namespace fennick
