/*
 * Loads relays that tie a named EventBroker channel to a call on another object, emits the events,
 * and checks whether the target was switched off.
 */
#include "game/shell/events/event_broker.h"
#include "support/player.h"

namespace fennick {
namespace {

using HubRelays = PlayTest;

TEST_F(HubRelays, PassAChannelOnWhileEnabledWhateverItCarries) {
    LoadYaml(R"(
- {name: Lamp}
- {name: Sign}
- name: Relays
  children:
    - {name: LampRelay, HubRelay: {channel: OnReachEntryElevator, onRaised: [{target: /Lamp, call: Object.SetActive, with: false}]}}
    - {name: SignRelay, HubRelay: {channel: OnCombat, onRaised: [{target: /Sign, call: Object.SetActive, with: false}]}}
)");
    RunFrames();
    EventBroker& hub = *EventBroker::GetInstance();
    // An inactive relay misses the event, and it is not delivered later: the lamp goes out only at
    // the second emit, once the relay is active again.
    ObjectAt("Relays/LampRelay")->SetActive(false);
    hub.EmitOnReachEntryElevator();
    EXPECT_TRUE(ObjectAt("Lamp")->IsActive());
    ObjectAt("Relays/LampRelay")->SetActive(true);
    hub.EmitOnReachEntryElevator();
    EXPECT_FALSE(ObjectAt("Lamp")->IsActive());
    // This channel carries two arguments, unlike the one above, and the relay's call ignores them.
    hub.EmitCombatEvent(nullptr, nullptr);
    EXPECT_FALSE(ObjectAt("Sign")->IsActive());
}

TEST_F(HubRelays, RefuseAChannelThatTheHubLacks) {
    // The channel name is checked during loading, so a misspelt one fails there and not at the
    // first event.
    EXPECT_THROW(LoadYaml("[{HubRelay: {channel: OnNothingAtAll}}]"), Error);
}

}  // namespace
}  // namespace fennick
