#pragma once
// Looped and random picks from lists. Every pick returns a pointer to the element, nullptr for
// "none" (an empty list), so the caller can tell an empty pick from a default element.

#include <cstddef>
#include <iterator>
#include <ranges>

#include "engine/core/Random.h"

namespace Extensions {

class ListExtensions {
public:
    ListExtensions() = delete;

    // The element at INDEX modulo the count; nullptr for an empty list. A negative index counts
    // back from the end (-1 is the last element): the modulo is taken non-negative so that it
    // can never read outside the list, where a plain remainder would.
    template <std::ranges::random_access_range List>
    static auto GetLooped(List& list, int index) -> decltype(&*std::ranges::begin(list)) {
        const std::size_t count = std::ranges::size(list);
        if (count == 0) return nullptr;
        return &std::ranges::begin(list)[Wrap(index, count)];
    }

    // The ordered LIST played once, then LOOPEDLIST for ever: the element of LIST at INDEX while
    // INDEX is below its count, beyond it the element of LOOPEDLIST at (INDEX - count of LIST)
    // modulo its count, and with an empty LOOPEDLIST the element of LIST at (INDEX - count of
    // LIST) modulo the count of LIST. nullptr for an empty LIST. A negative INDEX picks from LIST
    // with the non-negative modulo (it is below the count, and must not read outside the list).
    template <std::ranges::random_access_range List, std::ranges::random_access_range Looped>
    static auto GetLooped(const List& list, const Looped& loopedList, int index)
        -> decltype(&*std::ranges::begin(list)) {
        const std::size_t count = std::ranges::size(list);
        if (count == 0) return nullptr;
        if (index < static_cast<long long>(count)) return &std::ranges::begin(list)[Wrap(index, count)];
        const long long beyond = static_cast<long long>(index) - static_cast<long long>(count);
        const std::size_t loopedCount = std::ranges::size(loopedList);
        if (loopedCount == 0) return &std::ranges::begin(list)[Wrap(beyond, count)];
        return &std::ranges::begin(loopedList)[Wrap(beyond, loopedCount)];
    }

    // A uniformly chosen element (engine::Random); nullptr for an empty list.
    template <std::ranges::random_access_range List>
    static auto Random(List& list) -> decltype(&*std::ranges::begin(list)) {
        const std::size_t count = std::ranges::size(list);
        if (count == 0) return nullptr;
        return &std::ranges::begin(list)[engine::Random::Range(0, static_cast<int>(count))];
    }

private:
    // INDEX modulo COUNT in [0, COUNT).
    static std::ptrdiff_t Wrap(long long index, std::size_t count) {
        const long long n = static_cast<long long>(count);
        const long long r = index % n;
        return static_cast<std::ptrdiff_t>(r < 0 ? r + n : r);
    }
};

}  // namespace Extensions
