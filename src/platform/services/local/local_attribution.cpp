/*
 * Records events and ad revenue in a journal, with no switch to turn it off.
 */
#include "platform/services/local/local_attribution.h"

namespace fennick {

void LocalAttribution::SendEvent(const std::string& name, const EventParameters& parameters) {
    journal.Add(GetUtcNow(), {"event", name, parameters});
}

void LocalAttribution::LogAdRevenue(const AdRevenueReport& report) {
    EventParameters parameters = {
        {"mediation", ToString(report.mediationNetwork)}, {"revenue", report.revenue}, {"currency", report.currency}};
    // The report's own parameters come last, so in the written line one named "currency" would
    // replace the value set above.
    parameters.insert(parameters.end(), report.parameters.begin(), report.parameters.end());
    journal.Add(GetUtcNow(), {"adRevenue", report.monetizationNetwork, std::move(parameters)});
}

}  // namespace fennick
