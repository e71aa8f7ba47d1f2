#pragma once

#include <numeric>
#include <utility>
#include <vector>

#include "base/random.h"

/// Shuffles and random picks.
namespace fennick::ListUlti {

/// Swaps each element with any element of the whole list, so not every order is equally likely.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[Random::Index(list.size())]);
}

/// Raises an error for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.at(Random::Index(list.size()));
}

/// `amount` of the elements, or all if there are no more than that, in their order.
template <class T>
std::vector<T> GetRandom(std::vector<T> list, int amount) {
    while (std::ssize(list) > std::max(amount, 0)) list.erase(list.begin() + Random::Index(list.size()));
    return list;
}

/// Removes a random element and returns it. Raises an error for an empty list.
template <class T>
T TakeRandom(std::vector<T>& list) {
    const int index = Random::Index(list.size());
    T taken = std::move(list.at(index));
    list.erase(list.begin() + index);
    return taken;
}

/// Takes a random index from a deck, which is first refilled with 0 to `count` - 1 if it has run out.
inline int DealIndex(std::vector<int>& deck, size_t count) {
    if (deck.empty()) {
        deck.resize(count);
        std::iota(deck.begin(), deck.end(), 0);
    }
    return TakeRandom(deck);
}

}  // namespace fennick::ListUlti
