/*
 * Exercises the helpers that work on scene objects: button labels, pooled clones, rectangle
 * placement and transform records. Each test builds its own engine and creates its objects there,
 * so no scene object carries over to the next test. Objects made through Ui get a RectTransform in
 * place of the default transform, which is what makes the casts in the rectangle test valid.
 */
#include "foundation/EXSpawnPool.h"
#include "foundation/RectTransformExtensions.h"
#include "foundation/ShortcutExtensions.h"
#include "foundation/TransformData.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Has no behaviour of its own and only gives a clone a component type to be found by.
class Marker : public pf::Component {};

pf::SceneObject& Ui(pf::Engine& e, const char* name, pf::Transform* parent = nullptr) {
    return e.CreateObject(name, parent, std::make_unique<pf::RectTransform>());
}

TEST(SceneExtensions, SetLabelTakesTheFirstActiveLabelDepthFirst) {
    pf::Engine engine;
    auto& root = Ui(engine, "button");
    auto& button = root.Add<pf::Button>();
    auto& hidden = Ui(engine, "hidden", &root.GetTransform());
    auto& hiddenText = hidden.Add<pf::Text>();
    // The inactive child comes first, so a search that ignored the active state would write to its
    // text instead.
    hidden.SetActive(false);
    auto& holder = Ui(engine, "holder", &root.GetTransform());
    // The label sits two levels below the button, so a look at the direct children alone would
    // miss it.
    auto& deep = Ui(engine, "deep", &holder.GetTransform());
    auto& label = deep.Add<pf::Text>();
    ShortcutExtensions::SetLabel(&button, "Start");
    EXPECT_EQ(label.GetText(), "Start");
    EXPECT_EQ(hiddenText.GetText(), "");
    auto& bare = Ui(engine, "bare").Add<pf::Button>();
    ShortcutExtensions::SetLabel(&bare, "x"); // no label: logs only
}

TEST(SceneExtensions, CloneSpawnPoolComNamesAndDespawnsOnAMiss) {
    pf::Engine engine;
    auto& pool = engine.CreateObject("pool").Add<pf::ObjectPool>();
    auto& list = engine.CreateObject("list");
    // The template adds a Marker but no Text, so one row serves both the successful request and
    // the miss.
    engine.RegisterTemplate("row", [](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
        auto& o = e.CreateObject("row", parent);
        o.Add<Marker>();
        return o;
    });
    const pf::Template row = engine.GetTemplate("row");
    Marker* m =
        EXSpawnPool::CloneSpawnPoolCom<Marker>(pool, row, "Video", "CloneFree_", &list.GetTransform());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Object().Name(), "CloneFree_Video");
    EXPECT_EQ(m->GetTransform().Parent(), &list.GetTransform());
    EXPECT_TRUE(m->Object().ActiveSelf());
    // The row has no Text, so the clone spawned for this request must be given back. The count of
    // 1 that follows is the Marker clone still in use.
    EXPECT_EQ(EXSpawnPool::CloneSpawnPoolCom<pf::Text>(pool, row, "x", "CloneFree_", &list.GetTransform()),
              nullptr);
    EXPECT_EQ(pool.SpawnedCount("row"), 1u) << "the miss went back to the pool";
}

TEST(SceneExtensions, RectanglePlacementAndSize) {
    pf::Engine engine;
    auto& canvas = Ui(engine, "canvas");
    auto& rootRect = static_cast<pf::RectTransform&>(canvas.GetTransform());
    rootRect.SetSizeDelta({1080, 1920});
    auto& obj = Ui(engine, "r", &rootRect);
    auto& r = static_cast<pf::RectTransform&>(obj.GetTransform());
    r.SetSizeDelta({200, 100});
    // The pivot is off centre in x only: of the 200 width, 50 lies to its left and 150 to its
    // right, with 50 of the height on either side.
    r.SetPivot({0.25f, 0.5f});
    RectTransformExtensions::SetLeftBottomPosition(r, {10, 20});
    // The left edge goes to 10 and the bottom to 20, so the pivot lands at 10 + 0.25 * 200 = 60
    // and 20 + 0.5 * 100 = 70.
    EXPECT_EQ(r.LocalPosition(), (pf::Vector3{60, 70, 0}));
    RectTransformExtensions::SetRightTopPosition(r, {10, 20});
    // Now the right edge is at 10 and the top at 20: 10 - 0.75 * 200 = -140 and 20 - 0.5 * 100 =
    // -30.
    EXPECT_EQ(r.LocalPosition(), (pf::Vector3{-140, -30, 0}));
    RectTransformExtensions::SetSize(r, 300, 50);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(r), 300);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(r), 50);
    RectTransformExtensions::SetWidth(r, 120);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(r), 120);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(r), 50);
    RectTransformExtensions::SetPivotAndAnchors(r, {1, 0});
    EXPECT_EQ(r.Pivot(), (pf::Vector2{1, 0}));
    EXPECT_EQ(r.AnchorMin(), (pf::Vector2{1, 0}));
    EXPECT_EQ(r.AnchorMax(), (pf::Vector2{1, 0}));
}

TEST(SceneExtensions, TransformRecordsRoundTrip) {
    pf::Engine engine;
    auto& a = engine.CreateObject("a").GetTransform();
    a.SetLocalPosition({1, 2, 3});
    a.SetLocalScale({2, 2, 2});
    a.SetLocalEulerAngles({0, 90, 0});
    TransformData record;
    EXPECT_EQ(record.LocalQuatern().w, 0.f) << "a new record is all zero";
    // The record is filled from one transform and applied to another, so a part lost in either
    // direction shows up as a difference between the two.
    RectTransformExtensions::GetTransData(a, record);
    auto& b = engine.CreateObject("b").GetTransform();
    RectTransformExtensions::SetTransData(b, record);
    EXPECT_EQ(b.LocalPosition(), a.LocalPosition());
    EXPECT_EQ(b.LocalScale(), a.LocalScale());
    EXPECT_EQ(b.LocalRotation(), a.LocalRotation());
    EXPECT_NEAR(record.LocalRot().y, 90.f, 1e-3f);
    auto& parent = engine.CreateObject("p").GetTransform();
    auto& child = engine.CreateObject("c", &parent).GetTransform();
    RectTransformExtensions::SetLayerRecursive(parent, 5);
    EXPECT_EQ(child.Object().Layer(), 5);
    RectTransformExtensions::SetDefaultScale(a);
    EXPECT_EQ(a.LocalScale(), pf::Vector3::One());
    // With both ends at 3 only one result is possible, so a random value can be compared exactly.
    EXPECT_EQ(RectTransformExtensions::RandomRange({3, 3}), 3.f);
}

} // namespace
