#include "platform/services/local/local_review.h"

namespace fennick {

void LocalReview::RequestFlow(const Owner& owner, std::function<void(ReviewError, ReviewTicket)> done) {
    const auto ticket = static_cast<ReviewTicket>(++requests);
    if (!answers) return;
    Later(owner, [this, ticket, done = std::move(done)] {
        const ReviewError error = IsOnline() ? requestError : ReviewError::RequestFailed;
        validTicket = error == ReviewError::NoError ? ticket : ReviewTicket::None;
        done(error, validTicket);
    });
}

void LocalReview::LaunchFlow(ReviewTicket ticket, const Owner& owner, std::function<void(ReviewError)> done) {
    const bool valid = ticket != ReviewTicket::None && ticket == validTicket;
    if (valid) {
        validTicket = ReviewTicket::None;
        ++launches;
    }
    if (answers) Later(owner, std::bind_front(std::move(done), valid ? launchError : ReviewError::InvalidTicket));
}

}  // namespace fennick
