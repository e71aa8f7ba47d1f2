#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace fennick {

void Component::SetEnabled(bool on) {
    // One that still waits for its creation hook keeps its turn.
    if (std::exchange(enabled, on) != on && stage != Stage::Dormant) World::Current().lifecycle.Update(*this);
}

JobHandle Component::Run(Sequence sequence) {
    if (object->IsActive()) return World::Current().scheduler.Start(*this, std::move(sequence));
    Log::Warning("{}: a sequence cannot start on a hidden object", GetDebugName());
    return {};
}

void Component::StopSequences() { World::Current().scheduler.StopSequencesOf(*this); }

void Component::Remove() { World::Current().lifecycle.RemoveLater(*this); }

std::string Component::GetDebugName() const {
    return fmt::format("{} ({})", object ? object->GetPath() : "", Tracked::GetDebugName());
}

}  // namespace fennick
