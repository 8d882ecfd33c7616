/*
 * Covers the singleton bases and the small object and list helpers. The component singletons are
 * looked up in the live engine and must read as empty once their object or engine is gone, while
 * the plain ones need no engine. EnableCounter counts the enable and disable callbacks, so a test
 * can tell a real switch from a repeated request.
 */
#include "foundation/ListExtra.h"
#include "foundation/ShortcutExtensions.h"
#include "foundation/SingletonTample.h"
#include "foundation/Singleton_Mono.h"
#include "foundation/Singleton_Mono_NotDestroy.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class SampleManager : public Singleton_Mono<SampleManager> {};
class RunManager : public Singleton_Mono_NotDestroy<RunManager> {
public:
    // Passes the wake on to the base class, which is where a second copy gets to destroy itself.
    void OnWake() override { AwakeParent(); }
};
struct Plain : SingletonTample<Plain> {
    int value = 7;
};
struct Made : SingletonCreateTample<Made> {};

class EnableCounter : public pf::Component {
public:
    int enables = 0, disables = 0;
    void OnEnabled() override { ++enables; }
    void OnDisabled() override { ++disables; }
};

TEST(Singleton, GetIFindsCachesAndSearchesAgainAfterDestroy) {
    pf::Engine engine;
    EXPECT_EQ(SampleManager::GetI(), nullptr) << "no manager: empty, no crash";
    auto& first = engine.CreateObject("m1").Add<SampleManager>();
    auto& second = engine.CreateObject("m2").Add<SampleManager>();
    EXPECT_EQ(SampleManager::GetI(), &first);
    // DestroyNow takes effect without a frame, so the instance found before is gone here and GetI
    // has to search again.
    engine.DestroyNow(first.Object());
    EXPECT_EQ(SampleManager::GetI(), &second);
}

TEST(Singleton, StaleInstanceFromAnEarlierEngineReadsEmpty) {
    {
        // The inner block ends this engine, and its manager with it, while the static instance
        // lives on. The second engine has no manager, so a result other than null would point at a
        // destroyed object.
        pf::Engine engine;
        engine.CreateObject("m").Add<SampleManager>();
        ASSERT_NE(SampleManager::GetI(), nullptr);
    }
    pf::Engine fresh;
    EXPECT_EQ(SampleManager::GetI(), nullptr);
}

TEST(Singleton, NotDestroyRenamesKeepsAndDestroysLaterCopies) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("root");
    obj.Add<RunManager>();
    RunManager* found = RunManager::GetI();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(obj.Name(), "(DontSingleton) " + pf::TypeName<RunManager>());
    EXPECT_TRUE(obj.GetScene()->IsPersistent());
    auto& copy = engine.CreateObject("copy");
    copy.Add<RunManager>();
    // The handle turns empty when its object is destroyed, where the reference would dangle.
    pf::Handle<pf::SceneObject> h = &copy;
    // One frame is run so that the copy's wake and its destruction have both taken effect before
    // the handle is read.
    engine.Frame(0.f);
    EXPECT_FALSE(h) << "a second copy destroys itself when it wakes";
    EXPECT_EQ(RunManager::GetI(), found);
}

TEST(Singleton, PlainTemplates) {
    EXPECT_EQ(Plain::GetI()->value, 7);
    EXPECT_EQ(Plain::GetI(), Plain::GetI());
    // Made stays null until CreateInstance and is null again after DestroyInstance, whereas Plain
    // is available from the first GetI.
    EXPECT_EQ(Made::GetI(), nullptr);
    Made* made = Made::CreateInstance();
    EXPECT_EQ(Made::CreateInstance(), made) << "a second create keeps the first";
    Made::DestroyInstance();
    EXPECT_EQ(Made::GetI(), nullptr);
}

TEST(Extensions, SetActiveSelfOnlySwitchesOnChange) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("o");
    auto& counter = obj.Add<EnableCounter>();
    // The object is active from the start, so the one enable comes from adding the component and
    // this call must not raise it.
    ShortcutExtensions::SetActiveSelf(&obj, true);
    EXPECT_EQ(counter.enables, 1);
    EXPECT_EQ(counter.disables, 0);
    ShortcutExtensions::SetActiveSelf(&obj, false);
    ShortcutExtensions::SetActiveSelf(&obj, false);
    EXPECT_EQ(counter.disables, 1);
    ShortcutExtensions::SetActiveSelf(nullptr, true); // logs, nothing else
}

TEST(Extensions, RandomRangeCoversTheListAndGuardsEmptyOnes) {
    pf::Engine engine(42);
    const std::vector<int> one{5};
    EXPECT_EQ(ListExtra::RandomRange(one), 5);
    const std::vector<int> three{1, 2, 3};
    std::set<int> seen;
    // With 200 draws from three values, a missing one is next to impossible, and a value from
    // outside the list would break the equality too.
    for (int i = 0; i < 200; ++i)
        seen.insert(ListExtra::RandomRange(three));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // There is nothing to pick from, so the result is 0 for int and no element is read.
    EXPECT_EQ(ListExtra::RandomRange(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtra::RandomRange(std::array<int, 0>{}), 0);
}

TEST(Extensions, ResizeAndSwap) {
    std::vector<int> v{1, 2, 3};
    ListExtra::Resize(v, 5, 9);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 9, 9}));
    ListExtra::Resize(v, 2);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    ListExtra::ResizeAutoNew(v, 3);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 0}));
    IListExtensions::Swap(&v, 0, 1);
    EXPECT_EQ(v, (std::vector<int>{2, 1, 0}));
    // Four calls that must change nothing: equal indexes, an index one past the end of the three
    // elements, a negative index and a null list.
    IListExtensions::Swap(&v, 0, 0);
    IListExtensions::Swap(&v, 0, 3);
    IListExtensions::Swap(&v, -1, 1);
    IListExtensions::Swap<int>(nullptr, 0, 1);
    EXPECT_EQ(v, (std::vector<int>{2, 1, 0}));
}

} // namespace
