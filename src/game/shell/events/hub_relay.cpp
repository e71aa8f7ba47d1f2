/*
 * Lets content react to hub events by name. A table maps each name to a pair of functions that add
 * and remove a listener for a relay, which hides the differing argument types of the events. The
 * name is checked after loading; enabling then subscribes the relay and disabling unsubscribes it.
 */
#include "game/shell/events/hub_relay.h"

#include <functional>
#include <map>

#include "base/error.h"
#include "engine/scene/schema.h"
#include "game/shell/events/event_broker.h"

namespace fennick {
namespace {

using Subscribe = std::function<void(EventBroker&, HubRelay&, const std::function<void()>&)>;
using Unsubscribe = std::function<void(EventBroker&, HubRelay&)>;

// Type-erased access to one hub event, so that events with different arguments fit in one map.
struct Channel {
    Subscribe subscribe;
    Unsubscribe unsubscribe;
};

// Builds both functions from a pointer to the event member. The listener takes no arguments, so
// for OnCombat the attacker and victim are dropped. The relay is the owner, which is how the
// second function finds what the first one added.
template <class... Args>
Channel Of(Event<Args...> EventBroker::*member) {
    return {[member](EventBroker& hub, HubRelay& relay, const std::function<void()>& call) {
                (hub.*member).Add(&relay, [call] { call(); });
            },
            [member](EventBroker& hub, HubRelay& relay) { (hub.*member).RemoveOwnedBy(&relay); }};
}

// A new hub event can be relayed only after it gets a row here. The table is built on the first
// call and shared by the relays.
const std::map<std::string, Channel, std::less<>>& GetChannels() {
    static const std::map<std::string, Channel, std::less<>> channels{
        {"OnCombat", Of(&EventBroker::OnCombat)},
        {"OnCapture", Of(&EventBroker::OnCapture)},
        {"OnFinishCapture", Of(&EventBroker::OnFinishCapture)},
        {"OnPutBabyToCrib", Of(&EventBroker::OnPutBabyToCrib)},
        {"OnReviveLevel", Of(&EventBroker::OnReviveLevel)},
        {"OnLetterCollected", Of(&EventBroker::OnLetterCollected)},
        {"OnKeyCollected", Of(&EventBroker::OnKeyCollected)},
        {"OnBobaCollected", Of(&EventBroker::OnBobaCollected)},
        {"OnSideQuestCompleted", Of(&EventBroker::OnSideQuestCompleted)},
        {"OnShowEnemy", Of(&EventBroker::OnShowEnemy)},
        {"OnLevelStart", Of(&EventBroker::OnLevelStart)},
        {"OnReachEntryElevator", Of(&EventBroker::OnReachEntryElevator)},
        {"OnReachExitElevator", Of(&EventBroker::OnReachExitElevator)},
        {"OnDestroyBreakable", Of(&EventBroker::OnDestroyBreakable)},
        {"OnEnterIngameState", Of(&EventBroker::OnEnterIngameState)},
        {"OnExitIngameState", Of(&EventBroker::OnExitIngameState)},
        {"OnExtendQuestTime", Of(&EventBroker::OnExtendQuestTime)},
    };
    return channels;
}

}  // namespace

CONTENT_TYPE(HubRelay);

void HubRelay::Describe(Schema<HubRelay>& schema) {
    schema.Required("channel", &HubRelay::channel);
    schema.Field("onRaised", &HubRelay::onRaised);
    schema.AfterLoad(&HubRelay::CheckContent);
}

void HubRelay::CheckContent() const {
    // OnEnable and OnDisable use the result of find unchecked, so an unknown name has to be
    // stopped here.
    if (!GetChannels().contains(channel)) throw Error("the hub has no channel '{}' that can be relayed", channel);
}

void HubRelay::OnEnable() {
    // The channel name must stay the same while enabled, or OnDisable would look in another event.
    GetChannels().find(channel)->second.subscribe(*EventBroker::GetInstance(), *this, [this] { Relay(); });
}

void HubRelay::OnDisable() {
    // The hub may be gone before the relay during teardown, so its presence is checked before it
    // is asked for.
    if (EventBroker::HaveInstance())
        GetChannels().find(channel)->second.unsubscribe(*EventBroker::GetInstance(), *this);
}

}  // namespace fennick
