// Member names of the game's enumerations, as saved data stores them. An
// enumeration opts in by specialising EnumNames with its names in value order
// (values 0, 1, 2, ...).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class T> struct EnumNames; // static constexpr std::string_view list[] = {...};

template <class T> constexpr std::span<const std::string_view> EnumNameList() {
    return std::span<const std::string_view>(EnumNames<T>::list);
}

// True when the value is one of the named members.
template <class T> constexpr bool IsEnumMember(T value) {
    auto v = static_cast<std::underlying_type_t<T>>(value);
    return v >= 0 && static_cast<std::size_t>(v) < EnumNameList<T>().size();
}

// The member's name; a value without a name gives its number as text.
template <class T> std::string EnumToName(T value) {
    if (IsEnumMember(value)) return std::string(EnumNameList<T>()[static_cast<std::size_t>(value)]);
    return std::to_string(static_cast<long long>(value));
}
