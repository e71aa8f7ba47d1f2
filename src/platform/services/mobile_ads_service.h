#pragma once

namespace fennick {

/// The ad library that lies under the consent form and the mediation.
class MobileAdsService {
public:
    virtual ~MobileAdsService() = default;

    virtual void SetRaiseEventsOnMainThread(bool on) = 0;
};

}  // namespace fennick
