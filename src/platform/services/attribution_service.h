#pragma once

#include "base/enum.h"
#include "platform/services/event_parameter.h"

namespace fennick {

/// Which service an ad came through.
NAMED_ENUM(MediationNetwork, AdMediation, MobileAds);

/// What one ad earned.
struct AdRevenueReport {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::AdMediation;
    double revenue = 0;
    std::string currency;
    EventParameters parameters;
};

/// Ties events and ad revenue to the campaign that brought the player.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// The same in every run of one installation.
    virtual std::string GetDeviceId() = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace fennick
