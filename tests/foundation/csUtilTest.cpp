/*
 * Checks the text form of stored lists, the key-value access around it, number and time texts,
 * shuffles and the trimming of object lists. In the stored form a separator follows each value,
 * the last one included, so a reader can tell a finished item from a leftover. The convert
 * function writes that form, and the integer reader appends to the caller's list and hands back
 * what follows the last separator. A missing key reads as "vacant", which parses to no items.
 */
#include "foundation/csUtil.h"

#include "platform/core/Engine.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

TEST(csUtilList, WritesEveryValueFollowedByTheSeparator) {
    EXPECT_EQ(csUtil::convertToStringFromIntList_pref({1, 1, 0, 0, 0}), "1<i>1<i>0<i>0<i>0<i>");
    EXPECT_EQ(csUtil::convertToStringFromIntList_pref({0, 3, -1}), "0<i>3<i>-1<i>");
    EXPECT_EQ(csUtil::convertToStringFromIntList_pref({}), "");
}

TEST(csUtilList, ReadTable) {
    struct Case {
        const char* data;
        std::vector<int> start;
        bool ok;
        std::vector<int> list;
        const char* remainder;
    };
    // A piece without a closing separator is not an item: "4<i>7" yields 4 and leaves "7" as the
    // remainder. A bad piece ends the read with false and an empty remainder, but the items before
    // it stay in the list.
    const Case cases[] = {
        {"0<i>3<i>-1<i>", {}, true, {0, 3, -1}, ""},
        {"vacant", {}, true, {}, "vacant"},
        {"", {}, true, {}, ""},
        {"4<i>7", {}, true, {4}, "7"},
        {" 5 <i>", {}, true, {5}, ""},
        {"1<i>", {9}, true, {9, 1}, ""},      // appends to what is there
        {"1<i><i>2<i>", {}, false, {1}, ""},  // empty piece stops the read
        {"1<i>x<i>", {}, false, {1}, ""},     // a letter stops it
        {"2147483648<i>", {}, false, {}, ""}, // beyond 32 bits
    };
    for (const auto& c : cases) {
        std::vector<int> list = c.start;
        // A starting value that no case expects shows that the call writes the remainder each
        // time, even when it is empty.
        std::string remainder = "unset";
        EXPECT_EQ(csUtil::parsingFromStringToIntList_pref(c.data, "<i>", list, remainder), c.ok) << c.data;
        EXPECT_EQ(list, c.list) << c.data;
        EXPECT_EQ(remainder, c.remainder) << c.data;
    }
}

TEST(csUtilList, CompoundItems) {
    std::vector<pf::Color> colors;
    std::string rest;
    // Items are nested: <f> ends a component and <i> ends the item. The second colour has no <f>
    // after its last component and is still read.
    EXPECT_TRUE(
        csUtil::parsingFromStringToColor_pref("1<f>0.5<f>0<f>1<f><i>0<f>0<f>0<f>0<i>", "<i>", colors, rest));
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_FLOAT_EQ(colors[0].g, 0.5f);
    std::vector<pf::Vector3> v3;
    // The fourth component is one more than the vector holds. It is ignored and the read succeeds.
    EXPECT_TRUE(csUtil::parsingFromPrefToVector3("1<f>2<f>3<f>9<i>", "<i>", v3, rest));
    EXPECT_FLOAT_EQ(v3[0].z, 3.0f);
    std::vector<pf::Vector2> v2;
    // One component is too few for a vector of two, so the read fails.
    EXPECT_FALSE(csUtil::parsingFromPrefToVector2("1<i>", "<i>", v2, rest));
    std::vector<std::string> words;
    EXPECT_TRUE(csUtil::parsingFromStringToString_pref("a<i>b<i>", "<i>", words, rest));
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
}

TEST(csUtilList, StoreKeysReadVacantWhenAbsent) {
    pf::MemoryKeyValueStore store;
    EXPECT_EQ(csUtil::loadToStringFromPref(store, "stage_0"), "vacant");
    // An empty list is saved as an empty text, so a key saved with no items reads differently from
    // one that was never saved.
    csUtil::saveStringToPref(store, "stage_0", csUtil::convertToStringFromIntList_pref({}));
    EXPECT_EQ(csUtil::loadToStringFromPref(store, "stage_0"), "");
    pf::Engine engine;
    // The overloads without a store argument work on the engine's store, so it is set before they
    // are called.
    engine.SetStore(std::make_unique<pf::MemoryKeyValueStore>());
    csUtil::saveStringToPref("stage_1", "1<i>");
    EXPECT_EQ(csUtil::loadToStringFromPref("stage_1"), "1<i>");
}

TEST(csUtilText, NumberAndTimeTexts) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. It has
    // no positive counterpart in 32 bits, so it tests how the sign is taken off before grouping.
    const std::pair<int, const char*> money[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {1500, "1,500"},
                                                 {-2500, "-2,500"},
                                                 {1234567, "1,234,567"},
                                                 {-2147483647 - 1, "-2,147,483,648"}};
    for (auto [v, text] : money)
        EXPECT_EQ(csUtil::convertMoneyFormat(v), text);
    EXPECT_EQ(csUtil::converto00(5), "05");
    EXPECT_EQ(csUtil::converto00(123), "123");
    // The padding goes between the sign and the digits, and the sign does not count towards the
    // two places.
    EXPECT_EQ(csUtil::converto00(-5), "-05");
    EXPECT_EQ(csUtil::converto000(5), "005");
    EXPECT_EQ(csUtil::getTimeStringFromFloat(65.4f), "01:05");
    // 3725 seconds are 62 minutes and 5 seconds. Whole hours are dropped, so 62 minutes show as
    // 02.
    EXPECT_EQ(csUtil::getTimeStringFromFloat(3725.0f), "02:05");
    EXPECT_EQ(csUtil::getTimeStringFromFloat(0.0f), "00:00");
    EXPECT_EQ(csUtil::getWordInSentence("a,b,c", ',', 1), "b");
    // An index of -1 takes the last word, while an index past the end gives an empty text.
    EXPECT_EQ(csUtil::getWordInSentence("a,b,c", ',', -1), "c");
    EXPECT_EQ(csUtil::getWordInSentence("a,b,c", ',', 3), "");
}

TEST(csUtilRandom, ShuffleIsAPermutationFixedByTheSeed) {
    EXPECT_TRUE(csUtil::RandomSuffle2(0, 7).empty());
    EXPECT_EQ(csUtil::RandomSuffle2(1, 7), std::vector<int>{0});
    auto a = csUtil::RandomSuffle2(30, 12345);
    EXPECT_EQ(a, csUtil::RandomSuffle2(30, 12345));
    EXPECT_NE(a, csUtil::RandomSuffle2(30, 12346));
    // Sorting has to give back 0 to 29, which proves that no index is missing or repeated.
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(sorted[i], i);
    EXPECT_TRUE(csUtil::RandomSuffle2(-1, 0).empty());
    auto b = csUtil::getRandomSuffle1(0, 10, 3);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(csUtil::Concat<int>({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
}

TEST(csUtilScene, RemoveListByCountDestroysFromTheEnd) {
    pf::Engine engine;
    auto make = [&](int n) {
        std::vector<pf::Handle<pf::SceneObject>> list;
        for (int i = 0; i < n; ++i)
            list.emplace_back(&engine.CreateObject("o" + std::to_string(i)));
        return list;
    };
    auto list = make(5);
    // Both are taken before the removal: the pointer identifies the last survivor, and the handle
    // shows when a removed object is gone.
    pf::SceneObject* kept = list[2].Get();
    pf::Handle<pf::SceneObject> gone = list[3];
    csUtil::RemoveListByCount(list, 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].Get(), kept);
    // The list is shorter at once, but the objects are looked up only after a frame, when their
    // destruction has taken effect.
    engine.Frame(0.02f);
    EXPECT_TRUE(gone.IsEmpty());
    EXPECT_EQ(engine.FindObject("o3"), nullptr);
    EXPECT_NE(engine.FindObject("o2"), nullptr);
    // A count of 0 empties the whole list; it does not mean that nothing is removed.
    csUtil::RemoveListByCount(list, 0);
    EXPECT_TRUE(list.empty());
    auto more = make(2);
    engine.DestroyNow(*more[0].Get()); // already gone: skipped, still removed
    // A count larger than the list removes just the two entries there are.
    csUtil::RemoveListByCount(more, 10);
    EXPECT_TRUE(more.empty());
}
