#pragma once

#include <vector>

#include "base/random.h"

namespace fennick {

template <class T>
class Schema;

/// A weighted random pick, written as `{items: [{item: ..., weight: 0.3}, ...]}`. The weights are shares of 1 and are
/// not normalised: a shortfall goes to the first item, and whatever lies beyond 1 is never picked.
template <class T>
struct WeightedList {
    struct WeightedItem {
        static void Describe(Schema<WeightedItem>& schema) {
            schema.Required("item", &WeightedItem::item);
            schema.Required("weight", &WeightedItem::weight);
        }

        T item{};
        float weight = 0;
    };

    static void Describe(Schema<WeightedList>& schema) {
        schema.Field("items", &WeightedList::items);
        schema.Copied(&WeightedList::initialized);
    }

    /// Turns the weights into running sums, once.
    void Init() {
        if (initialized) return;
        float sum = 0;
        for (WeightedItem& entry : items) entry.weight = sum += entry.weight;
        initialized = true;
    }

    /// Raises an error for an empty list.
    T GetRandom() {
        Init();
        const float draw = Random::Value();
        for (const WeightedItem& entry : items) {
            if (entry.weight >= draw) return entry.item;
        }
        return items.at(0).item;
    }

    std::vector<WeightedItem> items;
    bool initialized = false;
};

}  // namespace fennick
