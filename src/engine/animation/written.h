#pragma once

#include "engine/content/content_node.h"

namespace fennick {

/// A field that is kept as content wrote it, so that it can be read, or blamed, once the rest is known.
struct Written {
    static Written FromContent(const ContentNode& node) { return {&node}; }

    const std::vector<ContentNode>& AsList() const { return (node ? *node : kNothing).AsList(); }
    const std::vector<ContentNode>& AsMap() const { return (node ? *node : kNothing).AsMap(); }

    const ContentNode* node = nullptr;

private:
    inline static const ContentNode kNothing{};
};

/// A map's entry that may be left out.
template <class T>
T ReadOr(const ContentNode& map, std::string_view key, T fallback) {
    const ContentNode* entry = map.Find(key);
    if (!entry) return fallback;
    if constexpr (std::same_as<T, bool>) {
        return entry->AsBool();
    } else {
        if (entry->AsFloat() < 0) entry->Fail("'{}' cannot be negative", key);
        return entry->AsFloat();
    }
}

}  // namespace fennick
