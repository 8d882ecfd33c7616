// The second utility class: integer arrays and lists as JSON arrays, enumeration
// values from their stored names, and copying a template to take one of its
// components. A scene singleton; the operations the game uses are static.
#pragma once

#include "foundation/Debug.h"
#include "foundation/EnumNames.h"
#include "foundation/Singleton_Mono.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/format/JsonNode.h"
#include "platform/format/JsonNumbers.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CoreFN : public Singleton_Mono<CoreFN> {
public:
    static pf::JsonNode GetJsonIntArr(std::span<const int> values);
    static pf::JsonNode GetJsonIntList(const std::vector<int>& values);

    // Fills entries 0..n-1 of the array (n = the node's count, at most `limit`);
    // later entries keep their values. A missing node reads nothing. A node that
    // is not an array reads nothing and gives false.
    static bool ParserJsonIntArr(const pf::JsonNode* node, std::span<int> values, int limit);
    // Clears the list, then appends every element's integer (0 for a non-number).
    static bool ParserJsonIntList(const pf::JsonNode* node, std::vector<int>& values);

    // A member by name (case-sensitive, blanks around it ignored); a text that
    // starts with a digit or sign is taken as the number; names joined by commas
    // give their values combined bitwise. Anything else: nullopt.
    template <class T> static std::optional<T> StringTOEnum(std::string_view text);

    // Copies the template (no parent) and returns the copy's component T, or
    // nothing (no template: logged, nothing copied).
    template <class T> static T* RTTIInstantiateComponent(const pf::Template& source);

    static void EditorDestroyObj(pf::SceneObject*) {}

private:
    static std::optional<long long> EnumValueOf(std::span<const std::string_view> names,
                                                std::string_view text);
};

template <class T> std::optional<T> CoreFN::StringTOEnum(std::string_view text) {
    auto value = EnumValueOf(EnumNameList<T>(), text);
    if (!value) return std::nullopt;
    return static_cast<T>(*value);
}

template <class T> T* CoreFN::RTTIInstantiateComponent(const pf::Template& source) {
    pf::Engine* engine = pf::Engine::Current();
    if (!source.IsSet() || !engine) {
        Debug::Log(" RTTIInstantiateComponent null data : ");
        return nullptr;
    }
    pf::SceneObject* copy = source.Copy(*engine, nullptr);
    return copy ? copy->Get<T>() : nullptr;
}
