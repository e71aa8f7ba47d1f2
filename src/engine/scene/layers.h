#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace fennick {

class ContentNode;

/// The 32 layers, which content/settings/world.yaml names.
namespace Layers {

inline constexpr int kCount = 32;

/// Raises an error for a name that is not a layer's.
int Named(std::string_view name);
/// A layer's name or number.
int FromContent(const ContentNode& node);

}  // namespace Layers

/// A set of layers. Content writes `all`, a list of layers, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromContent(const ContentNode& node);

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace fennick
