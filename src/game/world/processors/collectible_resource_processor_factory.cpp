/*
 * Picks the processor class for a pickup by its type. Since the constructors apply the effects,
 * the effect is already running when the pointer is returned, and the caller owns it.
 */
#include "game/world/processors/collectible_resource_processor_factory.h"

#include "game/world/processors/invisible_resource_processor.h"
#include "game/world/processors/shield_processor.h"
#include "game/world/processors/stealth_resourse_processor.h"

namespace fennick {

std::unique_ptr<CollectibleResourceProcessor> CollectibleResourceProcessorFactory::GetProcessor(
    const CollectibleResource& resource, Collector& collector) {
    switch (resource.collectibleType) {
        case CollectibleType::Gold:
        case CollectibleType::Key:
        // The three share a class, which itself checks for gold before it pays.
        case CollectibleType::Letter: return std::make_unique<PlayerResourceProcessor>(resource, collector);
        case CollectibleType::Invisible: return std::make_unique<InvisibleResourceProcessor>(resource, collector);
        case CollectibleType::Stealth: return std::make_unique<StealthResourseProcessor>(resource, collector);
        case CollectibleType::Shield: return std::make_unique<ShieldProcessor>(resource, collector);
        // Other types get the plain base, which does nothing to the character but keeps the
        // resource and its time for others to read.
        default: return std::make_unique<CollectibleResourceProcessor>(resource, collector);
    }
}

}  // namespace fennick
