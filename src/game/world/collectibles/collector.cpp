/*
 * Picks up what lies near a character and keeps the running effects, stacked by resource.
 * `Collect` finds the nearest pickup, adds its resources one by one and then has it hide itself.
 * Each stack entry is a processor, and one that leaves through `PopAndClear` has its effect
 * cleared. Clearing may change the stacks, so the code tests them again afterwards.
 */
#include "game/world/collectibles/collector.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "game/characters/actor/character.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/processors/collectible_resource_processor.h"
#include "game/world/processors/collectible_resource_processor_factory.h"

namespace fennick {
namespace {

/// Takes it off the stack first, because clearing one effect may add or remove others.
void PopAndClear(Collector::Stack& stack) {
    const std::unique_ptr<CollectibleResourceProcessor> top = std::move(stack.back());
    stack.pop_back();
    top->Clear();
}

// An effect collected at 10 for 5 seconds ends at 15. A fresh one at 12 for 5 seconds would end at
// 17, so the old one gives way, as it does on a tie.
bool Outlasts(const CollectibleResourceProcessor& running, const CollectibleResource& fresh) {
    return running.resource.IsLasting() ||
           running.timeCollected + running.resource.effectiveTime > Time::GetGameTime() + fresh.effectiveTime;
}

}  // namespace

Collector::Collector(const Ref<Character>& character)
    : character(character), collectibleLayerMask(LayerMask::Of({"Collectibles"})) {}

Collector::~Collector() = default;

void Collector::Collect() {
    if (!LevelManager::Instance && !FennickLevelManager::Instance) return;
    const Ref<Collectible> pickup = FindNearestCollectible();
    // Only the nearest pickup is tried: a bot beside one meant for the player takes nothing, even
    // if another is in reach.
    if (!pickup || (pickup->parameter->isOnlyPlayer && !character->IsPlayer())) return;
    // The results are not looked at, so the pickup is used up even when a stack is full.
    for (const CollectibleResource& resource : pickup->parameter->containedResourses) AddResource(resource);
    pickup->GetCollected(this);
}

Ref<Collectible> Collector::FindNearestCollectible() const {
    constexpr float kPlayerReach = 2.75f;
    constexpr float kBotReach = 1;
    constexpr int kMostConsidered = 10;
    const Vec3 position = character->GetPosition();
    // For a character 1 wide this gives 3.75 for the player and 2 for a bot.
    const float radius =
        character->selfCollider->GetBounds().GetSize().x + (character->IsPlayer() ? kPlayerReach : kBotReach);

    std::array<Ref<Collider>, kMostConsidered> buffer;
    // Only the filled front of the buffer is searched; overlaps beyond ten are not considered.
    const auto found =
        std::span(buffer).first(Physics::OverlapSphere(position, radius, buffer, {collectibleLayerMask}));
    if (found.empty()) return nullptr;
    const auto howFar = [&](const Ref<Collider>& collider) {
        return DistanceSquared(collider->GetPosition(), position);
    };
    return (*std::ranges::min_element(found, {}, howFar))->Find<Collectible>();
}

// Spent effects are cleared from the top down to the first that still runs. Three left with amount
// 2 give 6.
float Collector::GetResource(CollectibleType type) {
    float total = 0;
    for (auto& [resource, stack] : collectibles) {
        if (resource.collectibleType != type) continue;
        while (!stack.empty() && !stack.back()->GetResource()) PopAndClear(stack);
        total += resource.amount * stack.size();
    }
    return total;
}

bool Collector::AddResource(const CollectibleResource& resource) {
    Stack& stack = GetProcessors(resource);
    if (IsFullStack(resource, stack)) {
        if (!stack.back()->IsAvailable()) {
            // Moved aside without `Clear`, and the fresh resource is not added in this call.
            dropped.push_back(std::move(stack.back()));
            stack.pop_back();
            return false;
        }
        if (Outlasts(*stack.back(), resource)) return false;
        PopAndClear(stack);
    }
    // Tested again because the clearing above may itself have filled the stack.
    if (IsFullStack(resource, stack)) return false;
    stack.push_back(CollectibleResourceProcessorFactory::GetProcessor(resource, *this));
    return true;
}

// Empties the stack but keeps its key in `collectibles`, so the callers below can go on looping
// over the container.
bool Collector::RemoveResource(const CollectibleResource& resource) {
    const auto found = collectibles.find(resource);
    if (found == collectibles.end()) return false;
    while (!found->second.empty()) PopAndClear(found->second);
    return true;
}

bool Collector::RemoveResource(CollectibleType type) {
    for (const auto& [resource, stack] : collectibles) {
        if (resource.collectibleType == type) RemoveResource(resource);
    }
    // True even when nothing of the type was held.
    return true;
}

void Collector::Reset() {
    // Emptying the container alone would destroy the processors without calling `Clear`.
    for (const auto& [resource, stack] : collectibles) RemoveResource(resource);
    collectibles.clear();
}

bool Collector::IsFullStack(const CollectibleResource& resource) {
    // Asking about an unknown resource creates an empty stack for it.
    return IsFullStack(resource, GetProcessors(resource));
}

bool Collector::IsFullStack(const CollectibleResource& resource, const Stack& stack) {
    // A full stack holds at least one entry, which is why `AddResource` may call `back()` on it.
    return resource.maxStack > 0 && std::ssize(stack) >= resource.maxStack;
}

Collector::Stack& Collector::GetProcessors(const CollectibleResource& resource) { return collectibles[resource]; }

}  // namespace fennick
