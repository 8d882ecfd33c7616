// List helpers: a random pick with the engine's random source, and resizing.
#pragma once

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Picks random elements from vectors and arrays, and resizes vectors in place. Both RandomRange
// overloads deal with the empty case themselves and otherwise take their index from Pick. Resize
// fills new places with copies of one value, while ResizeAutoNew constructs each new element on
// its own.
class ListExtra {
public:
    // A uniform pick; an empty list logs and gives a default value instead of
    // reading out of range.
    template <class T> static T RandomRange(const std::vector<T>& list) {
        if (list.empty()) {
            pf::EngineLog::Warning("RandomRange on an empty list");
            return T{};
        }
        return list[static_cast<std::size_t>(Pick(static_cast<int>(list.size())))];
    }
    template <class T, std::size_t N> static T RandomRange(const std::array<T, N>& list) {
        // N is known at compile time, so for an empty array the indexing branch is discarded and
        // only the default value remains.
        if constexpr (N == 0) {
            pf::EngineLog::Warning("RandomRange on an empty list");
            return T{};
        } else {
            return list[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
        }
    }

    // Shrinks by dropping the tail, or grows with copies of `filler`.
    template <class T> static void Resize(std::vector<T>& list, std::size_t size, const T& filler) {
        if (size < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
        } else if (size > list.size()) {
            list.reserve(size);
            // Growing from 3 to 5 appends two copies; if T is a pointer, both point to the same
            // object.
            list.insert(list.end(), size - list.size(), filler);
        }
    }
    // The single T{} is copied into each new place, so T must be default-constructible and
    // copyable.
    template <class T> static void Resize(std::vector<T>& list, std::size_t size) { Resize(list, size, T{}); }
    // Grows with a separately constructed element for each new place.
    template <class T> static void ResizeAutoNew(std::vector<T>& list, std::size_t size) {
        if (size < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
            return;
        }
        list.reserve(size);
        while (list.size() < size)
            list.emplace_back();
    }

private:
    // Gives an index from 0 to count - 1, as Range leaves out its upper bound. Callers pass a
    // count above 0. With no current engine the result is 0, so the first element is picked.
    static int Pick(int count) {
        pf::Engine* engine = pf::Engine::Current();
        return engine ? engine->Rand().Range(0, count) : 0;
    }
};

// Exchanges two elements of a vector after checking the pointer and both indexes. A null list,
// equal indexes or an index outside 0..count-1 leaves the list unchanged, and since Debug::Log is
// silent and Swap returns nothing, the caller is not told.
class IListExtensions {
public:
    template <class T> static void Swap(std::vector<T>* list, int first, int second) {
        if (!list) {
            Debug::Log(" List Null Data : ");
            return;
        }
        // Equal indexes leave before the range checks, so 9 and 9 on a list of 3 end here.
        if (first == second) {
            Debug::Log("same Index At");
            return;
        }
        const int count = static_cast<int>(list->size());
        if (first < 0 || first >= count) {
            Debug::Log(" firstIndex OverFlow : " + std::to_string(first));
            return;
        }
        if (second < 0 || second >= count) {
            Debug::Log(" secondIndex OverFlow : " + std::to_string(second));
            return;
        }
        std::swap((*list)[static_cast<std::size_t>(first)], (*list)[static_cast<std::size_t>(second)]);
    }
};
