// The effect service: scene effects switched on and off, template copies made
// on demand and destroyed together at the reset, and the scene's own effects
// in a real match.
#include "presentation/support/MatchStage.h"

#include "presentation/EffectManager.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using road_test::kFrame;
using road_test::RoadWorld;

namespace {

// The scale marks the copies: each list below uses its own value, so a test can tell whether a
// copy kept its template's scale or was given another.
pf::Template Effect(const std::string& name, float scale) {
    return {name, [name, scale](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
                pf::SceneObject& o = e.CreateObject(name, parent);
                o.GetTransform().SetLocalScale({scale, scale, scale});
                return o;
            }};
}

// Builds a service with hand-made lists, without a match around it. Some lists hold objects that
// already stand in the scene and are switched on and off, others hold templates whose copies the
// service must keep track of and destroy.
class EffectServiceTest : public ::testing::Test {
protected:
    pf::Engine engine{9};
    EffectManager* fx = nullptr;
    std::vector<pf::SceneObject*> gates;

    EffectServiceTest() {
        // Delays waking to the end of the constructor. The service switches its listed objects off
        // when it wakes, so objects added to the lists afterwards would stay on.
        pf::Engine::WakeBatch batch(engine);
        fx = &engine.CreateObject("EffectManager").Add<EffectManager>();
        for (int i = 0; i < 6; ++i)
            fx->EffectObjectList.emplace_back(&engine.CreateObject("Effect" + std::to_string(i)));
        for (int i = 0; i < 2; ++i) {
            fx->SquibLeftEffectList.emplace_back(&engine.CreateObject("SquibL" + std::to_string(i)));
            fx->SquibRightEffectList.emplace_back(&engine.CreateObject("SquibR" + std::to_string(i)));
        }
        fx->GoalPathLineEffectList = {Effect("GateIdleA", 2.f), Effect("GateIdleB", 2.f)};
        fx->GoalPathLineHitEffectList = {Effect("GateHit", 3.f)};
        fx->GoalInEffectList = {Effect("SquibA", 1.f), Effect("SquibB", 1.f)};
        fx->RootLeftSquibPos = &engine.CreateObject("LeftSquibs").GetTransform();
        fx->RootRightSquibPos = &engine.CreateObject("RightSquibs").GetTransform();
        for (int i = 0; i < 3; ++i)
            gates.push_back(&engine.CreateObject("Gate" + std::to_string(i)));
    }
    // Counts the objects whose own switch is on, whatever their parents' state. Every handle is
    // followed unchecked, so the listed objects must still exist.
    int On(const std::vector<pf::Handle<pf::SceneObject>>& list) const {
        int n = 0;
        for (const auto& o : list)
            n += o->ActiveSelf();
        return n;
    }
};

// Playing twice must not toggle: the second call leaves the same five objects on. The sixth serves
// as a template and is left out both times.
TEST_F(EffectServiceTest, TwoWinningGoalsSwitchOnTheSameFiveAndOneResetSwitchesThemOff) {
    EXPECT_EQ(On(fx->EffectObjectList), 0) << "all off when the service wakes";
    fx->PlayRandomGoalParticleEffect();
    fx->PlayRandomGoalParticleEffect();
    EXPECT_EQ(On(fx->EffectObjectList), 5);
    EXPECT_FALSE(fx->EffectObjectList[5]->ActiveSelf()) << "the gold burst template stays off";
    fx->ResetAllEffect();
    EXPECT_EQ(On(fx->EffectObjectList), 0);
}

TEST_F(EffectServiceTest, AResetDestroysTheSixEffectCopiesOfThreeGates) {
    // Handles are kept instead of pointers because they can still be asked after the objects are
    // gone, when they give null.
    std::vector<pf::Handle<pf::Transform>> copies;
    for (pf::SceneObject* gate : gates) {
        pf::Transform* idle = fx->CloneGoalPathLineEffect(&gate->GetTransform());
        pf::Transform* hit = fx->CloneGoalPathLineHitEffect(&gate->GetTransform());
        ASSERT_TRUE(idle && hit);
        EXPECT_EQ(idle->Parent(), &gate->GetTransform());
        EXPECT_EQ(idle->LocalPosition(), pf::Vector3::Zero());
        // The idle copy does not keep its template's scale of 2, whereas the hit copy below keeps
        // its 3. Both come switched off, so whoever asked for them has to switch them on.
        EXPECT_EQ(idle->LocalScale(), (pf::Vector3{0.5f, 0.5f, 0.5f})) << "LocalCloneScaleSize";
        EXPECT_EQ(hit->LocalScale(), (pf::Vector3{3.f, 3.f, 3.f})) << "the template's own scale";
        EXPECT_FALSE(idle->Object().ActiveSelf());
        EXPECT_FALSE(hit->Object().ActiveSelf());
        copies.emplace_back(idle);
        copies.emplace_back(hit);
    }
    EXPECT_EQ(fx->ResetDestroyEffectList.size(), 6u);
    fx->ResetAllEffect();
    EXPECT_TRUE(fx->ResetDestroyEffectList.empty());
    // The service's list is empty right after the reset, but the copies themselves are checked
    // only after a frame, which gives the engine the chance to finish destroying them.
    engine.Frame(kFrame);
    for (auto& c : copies)
        EXPECT_FALSE(c.Get()) << "destroyed";
    for (pf::SceneObject* gate : gates)
        EXPECT_EQ(gate->GetTransform().ChildCount(), 0);
}

TEST_F(EffectServiceTest, APostHitOrAShotMakesNoEffect) {
    const std::size_t objects = engine.ObjectCount();
    fx->SetHitGoalPostEffect({3.66f, 1.f, 0.f});
    fx->ShootingEffect();
    engine.Frame(kFrame);
    EXPECT_EQ(engine.ObjectCount(), objects);
}

// Covers both kinds of squib. A goal picks one template and copies it to each side, left first,
// which the equal names show. PlaySquibEffect instead switches on a pair already in the scene,
// using one random index for both lists.
TEST_F(EffectServiceTest, GoalSquibsAreOneTemplateCopiedLeftAndRight) {
    fx->SetGoalEffect(Area::Normal, Area::None, eTarget::None, eTarget::None, eBonusMode::none);
    ASSERT_EQ(fx->ResetDestroyEffectList.size(), 2u);
    pf::Transform& left = *fx->ResetDestroyEffectList[0];
    pf::Transform& right = *fx->ResetDestroyEffectList[1];
    EXPECT_EQ(left.Parent(), fx->RootLeftSquibPos.Get());
    EXPECT_EQ(right.Parent(), fx->RootRightSquibPos.Get());
    EXPECT_EQ(left.Object().Name(), right.Object().Name());
    EXPECT_TRUE(left.Object().ActiveSelf());
    // The references left and right point at copies that this reset destroys, so they must not be
    // used from here on.
    fx->ResetAllEffect();
    engine.Frame(kFrame);
    EXPECT_EQ(fx->RootLeftSquibPos->ChildCount(), 0);

    fx->PlaySquibEffect();
    // Has to stop the test when it fails: -1 means that no pair is chosen, and the cast below
    // would turn it into a huge index.
    ASSERT_GE(fx->m_SquibRandomIndex, 0);
    const auto i = static_cast<std::size_t>(fx->m_SquibRandomIndex);
    EXPECT_TRUE(fx->SquibLeftEffectList[i]->ActiveSelf());
    EXPECT_TRUE(fx->SquibRightEffectList[i]->ActiveSelf());
    fx->ResetAllEffect();
    EXPECT_EQ(fx->m_SquibRandomIndex, -1);
    EXPECT_EQ(On(fx->SquibLeftEffectList) + On(fx->SquibRightEffectList), 0);
}

TEST_F(EffectServiceTest, EmptyTemplateListsCopyNothing) {
    fx->GoalPathLineEffectList.clear();
    EXPECT_EQ(fx->CloneGoalPathLineEffect(&gates[0]->GetTransform()), nullptr);
    fx->BallChangeEffect(0);
    fx->PlayBonusGoldEffect(); // no template registered under the burst's name
    EXPECT_TRUE(fx->ResetDestroyEffectList.empty());
}

// A goal count of 1 makes the first goal the winning one, so a single kick sets off the
// celebration. The gold burst is handled apart from the other copies: it is not entered in the
// reset list and stays until its own particles have ended.
TEST(EffectServiceScene, AWinningGoalCelebratesAndTheGoldBurstRemovesItself) {
    RoadWorld w{StraightStage({{"GoalCount", "1"}})};
    w.StartStage(0);
    EffectManager& fx = *w.match.effects;
    const auto f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(fx.EffectObjectList[static_cast<std::size_t>(i)]->ActiveSelf()) << i;

    // Taken after the goal, which may have listed copies of its own, so that only the burst's
    // effect on the list is measured.
    const std::size_t listed = fx.ResetDestroyEffectList.size();
    fx.PlayBonusGoldEffect();
    EXPECT_EQ(fx.ResetDestroyEffectList.size(), listed) << "not the service's to destroy";
    pf::Transform* root = fx.RootShotEffectTrans.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 1);
    pf::Transform& burst = *root->Child(0);
    EXPECT_TRUE(burst.Object().ActiveSelf());
    EXPECT_LT(pf::Distance(burst.Position(), w.shoot().GetTransform().Position()), 1e-4f);
    fx.ResetAllEffect();
    w.engine.Frame(kFrame);
    EXPECT_EQ(root->ChildCount(), 1) << "a reset leaves it";
    w.Run(3.f);
    EXPECT_EQ(root->ChildCount(), 0) << "gone once its particles are";
}

} // namespace
