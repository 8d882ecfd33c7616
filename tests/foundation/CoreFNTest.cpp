/*
 * Checks the JSON helpers for integer arrays, the conversion from text to enum and the making of a
 * component from a template. Integers are written as JSON texts and read back into fixed arrays or
 * growing lists. Enum names come from an EnumNames specialisation, which has to be declared before
 * the conversion is used with that enum.
 */
#include "foundation/CoreFN.h"

#include "platform/core/Engine.h"
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

#include <array>

namespace {
enum class Fruit { Apple, Pear, Plum };
} // namespace
// Stands outside the unnamed namespace because a specialisation must sit in a namespace that
// encloses its template. The place in the list gives the value, Pear 1 and Plum 2, so the order
// has to follow the enum.
template <> struct EnumNames<Fruit> { static constexpr std::string_view list[] = {"Apple", "Pear", "Plum"}; };

namespace {
pf::JsonNode Parse(const char* text) {
    // The node is dereferenced without a check, so the text passed in has to be valid JSON.
    return *pf::ParseJsonText(text).node;
}
struct Tag : pf::Component {};
} // namespace

TEST(CoreFN, IntArraysAsJsonArrays) {
    EXPECT_EQ(pf::WriteJsonText(CoreFN::GetJsonIntArr(std::array<int, 0>{})), "[  ]");
    std::array<int, 3> a{3, 0, 1};
    EXPECT_EQ(pf::WriteJsonText(CoreFN::GetJsonIntArr(a)), R"([ "3", "0", "1" ])");
    EXPECT_EQ(pf::WriteJsonText(CoreFN::GetJsonIntList({-4})), R"([ "-4" ])");
}

TEST(CoreFN, ParserJsonIntArrFillsUpToTheLimit) {
    std::array<int, 100> row{};
    row[50] = 7;
    // Three elements touch only the first three slots: "x" reads as 0, and slot 50 keeps its 7.
    pf::JsonNode three = Parse(R"([ "1", "2", "x" ])");
    EXPECT_TRUE(CoreFN::ParserJsonIntArr(&three, row, 100));
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row[2], 0);
    EXPECT_EQ(row[50], 7);
    // Of these 120 elements the first 100 are stored. The rest are dropped and the call still
    // succeeds.
    pf::JsonNode big = CoreFN::GetJsonIntList(std::vector<int>(120, 2));
    EXPECT_TRUE(CoreFN::ParserJsonIntArr(&big, row, 100));
    EXPECT_EQ(row[99], 2);
    std::array<int, 2> small{};
    EXPECT_TRUE(CoreFN::ParserJsonIntArr(&big, small, 100)); // never past the array
    pf::JsonNode value = pf::JsonNode::MakeText("1");
    EXPECT_FALSE(CoreFN::ParserJsonIntArr(&value, row, 100));
}

TEST(CoreFN, ParserJsonIntListClearsFirst) {
    std::vector<int> list{9, 9};
    pf::JsonNode empty = pf::JsonNode::MakeArray();
    EXPECT_TRUE(CoreFN::ParserJsonIntList(&empty, list));
    EXPECT_TRUE(list.empty());
    list = {9};
    // Null counts as an empty list, so the old 9 goes and the call succeeds, whereas an object is
    // refused.
    EXPECT_TRUE(CoreFN::ParserJsonIntList(nullptr, list));
    EXPECT_TRUE(list.empty());
    pf::JsonNode object = pf::JsonNode::MakeObject();
    EXPECT_FALSE(CoreFN::ParserJsonIntList(&object, list));
}

TEST(CoreFN, StringTOEnum) {
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>(" Plum "), Fruit::Plum);
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>(""), std::nullopt);
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("Banana"), std::nullopt);
    EXPECT_EQ(static_cast<int>(*CoreFN::StringTOEnum<Fruit>("7")), 7); // a number is taken as it is
    // Names joined by a comma are combined with bitwise or: 1 and 2 give 3, which no enumerator
    // holds.
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("Pear, Plum"), static_cast<Fruit>(1 | 2));
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("Pear,"), std::nullopt);
    EXPECT_EQ(CoreFN::StringTOEnum<Fruit>("1x"), std::nullopt);
}

TEST(CoreFN, RTTIInstantiateComponentCopiesTheTemplate) {
    pf::Engine engine;
    // An empty template gives null and leaves no object behind in the engine.
    EXPECT_EQ(CoreFN::RTTIInstantiateComponent<Tag>(pf::Template{}), nullptr);
    EXPECT_EQ(engine.ObjectCount(), 0u);
    pf::Template t{"Tagged", [](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
                       pf::SceneObject& o = e.CreateObject("Tagged", parent);
                       o.Add<Tag>();
                       return o;
                   }};
    Tag* tag = CoreFN::RTTIInstantiateComponent<Tag>(t);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Object().Name(), "Tagged");
}
