/*
 * Turns the level and stats records into JSON text and back. One member list for each record
 * serves both directions, so a member added there is written and read alike, under the same name.
 * Reading tells an absent record, which gives nothing, from a damaged one, which gives the
 * defaults.
 */
#include "game/shell/records/record_json.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/text.h"

namespace fennick {

namespace RecordJson {
namespace {

using Json = nlohmann::ordered_json;

// Each record's members, in their stored order.

void ForEachMember(DataLevel& record, auto visit) {
    // These names are the keys in saves that players already have. A renamed key is no longer
    // found, and its member falls back to the default.
    visit("level", record.level);
    visit("levelType", record.levelType);
    visit("levelCountToBonus", record.levelCountToBonus);
    visit("bonusStepInterstitialIndex", record.bonusStepInterstitialIndex);
    visit("bonusLevelIndex", record.bonusLevelIndex);
    visit("displayLevel", record.displayLevel);
    visit("isKeyCollected", record.isKeyCollected);
}

void ForEachMember(Stats& record, auto visit) {
    visit("speed", record.speed);
    visit("atkSpeed", record.atkSpeed);
    visit("damage", record.damage);
    visit("hp", record.hp);
    visit("armor", record.armor);
}

template <class Record>
std::string WriteRecord(Record record) {
    Json json;
    // The ordered JSON type keeps keys as they were inserted, so the order of the visits is the
    // order in the text.
    ForEachMember(record, [&](const char* name, auto member) { json[name] = member; });
    return json.dump();
}

template <class Record>
std::optional<Record> ReadRecord(std::string_view text, std::string_view recordName) {
    if (Trim(text).empty()) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        if (json.is_null()) return std::nullopt;
        Record record;
        // A missing key leaves the member as it was: {"level":7} sets the level and nothing else.
        // A value that cannot be converted throws, and the whole record is then given up,
        // including members already read.
        ForEachMember(record, [&](const char* name, auto& member) { member = json.value(name, member); });
        return record;
    } catch (const Json::exception& error) {
        Log::Error("The stored {} is unreadable, so the default is used: {}", recordName, error.what());
        return Record{};
    }
}

}  // namespace

std::string Write(const DataLevel& record) { return WriteRecord(record); }
std::string Write(const Stats& record) { return WriteRecord(record); }

std::optional<DataLevel> ReadDataLevel(std::string_view text) { return ReadRecord<DataLevel>(text, "DataLevel"); }
std::optional<Stats> ReadStats(std::string_view text) { return ReadRecord<Stats>(text, "Stats"); }

}  // namespace RecordJson

}  // namespace fennick
