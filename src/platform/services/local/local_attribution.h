#pragma once

#include "platform/services/attribution_service.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// Writes what it is given to attribution.jsonl in the data folder.
class LocalAttribution : public AttributionService, public StandIn {
public:
    using StandIn::StandIn;

    std::string GetDeviceId() override { return GetLastingId("attribution_id.txt"); }
    void SendEvent(const std::string& name, const EventParameters& parameters) override;
    void LogAdRevenue(const AdRevenueReport& report) override;

    Journal journal{InDataFolder("attribution.jsonl")};
};

}  // namespace fennick
