#pragma once

#include <functional>

#include "base/enum.h"
#include "base/ref.h"

namespace fennick {

NAMED_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed, InvalidTicket, StoreNotFound);

/// Leave to launch the review flow once.
enum class ReviewTicket { None };

/// The store's own rating sheet. It never tells whether, or how, the player rated.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestFlow(const Owner& owner, std::function<void(ReviewError, ReviewTicket)> done) = 0;
    virtual void LaunchFlow(ReviewTicket ticket, const Owner& owner, std::function<void(ReviewError)> done) = 0;
};

}  // namespace fennick
