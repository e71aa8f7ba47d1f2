#pragma once

#include "platform/services/local/stand_in.h"
#include "platform/services/review_service.h"

namespace fennick {

/// Goes through the motions of a review and shows nothing, as a store does when it has asked recently.
class LocalReview : public ReviewService, public StandIn {
public:
    using StandIn::StandIn;

    void RequestFlow(const Owner& owner, std::function<void(ReviewError, ReviewTicket)> done) override;
    void LaunchFlow(ReviewTicket ticket, const Owner& owner, std::function<void(ReviewError)> done) override;

    /// Outcomes that a test can set. The request also fails while offline.
    bool answers = true;
    ReviewError requestError = ReviewError::NoError;
    ReviewError launchError = ReviewError::NoError;

    int requests = 0;
    int launches = 0;

private:
    ReviewTicket validTicket = ReviewTicket::None;
};

}  // namespace fennick
