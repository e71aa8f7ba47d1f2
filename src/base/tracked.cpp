/*
 * Keeps the note, shared by an object and its lifelines, of whether that object still lives, and
 * names objects by type for logged errors.
 */
#include "base/tracked.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/error.h"
#include "base/log.h"
#include "base/ref.h"

namespace fennick {

void Lifeline::Release() {
    // The object's own lifeline is the first holder, so the note outlives the object until the
    // last copy lets go.
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() {
    static std::uint64_t lastSerial = 0;
    lifeline.state = new Lifeline::State{this, 1, ++lastSerial};
}

Tracked::~Tracked() { EndLife(); }

std::string Tracked::GetDebugName() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    // Searching back from the first '<' leaves template arguments whole: `a::Box<b::Item>` becomes
    // `Box<b::Item>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ReportFault(const Lifeline& owner, const std::exception& error) {
    const Tracked* object = owner.Get();
    Log::Write(LogLevel::Fault, object ? fmt::format("{}: {}", object->GetDebugName(), error.what()) : error.what());
}

void ThrowEmptyRef(const std::type_info& type) { throw Error("used an empty reference to {}", TypeName(type)); }

}  // namespace fennick
