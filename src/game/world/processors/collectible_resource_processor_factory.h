#pragma once

#include <memory>

namespace fennick {

class CollectibleResourceProcessor;
class Collector;
struct CollectibleResource;

namespace CollectibleResourceProcessorFactory {

/// Starts the effect that belongs to the resource's type.
std::unique_ptr<CollectibleResourceProcessor> GetProcessor(const CollectibleResource& resource, Collector& collector);

}  // namespace CollectibleResourceProcessorFactory

}  // namespace fennick
