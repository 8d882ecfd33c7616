/*
 * Checks that SwitchCamera shows one of two camera objects at a time and changes the keeper and
 * net materials to match: transparent at alpha 0.4 from behind, opaque from the front. The added
 * component also publishes itself through share.
 */
#include "presentation/SwitchCamera.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

TEST(SwitchCamera, TheViewFromBehindMakesTheKeeperAndNetSeeThroughAndBackAgain) {
    pf::Engine engine{1};
    SwitchCamera& sw = engine.CreateObject("SwitchCamera").Add<SwitchCamera>();
    EXPECT_EQ(SwitchCamera::share.Get(), &sw);
    pf::SceneObject& front = engine.CreateObject("Front");
    pf::SceneObject& back = engine.CreateObject("Back");
    sw._cameraFront = &front;
    sw._cameraBack = &back;
    sw._matGK1 = pf::Material::Make("Keeper1");
    sw._matNetGoal = pf::Material::Make("Net");

    sw.OnToggle_BeGoalKeeper(true);
    EXPECT_FALSE(sw.IsFront());
    EXPECT_FALSE(front.ActiveSelf());
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(sw._matGK1->Shader(), "Transparent/Diffuse");
    EXPECT_FLOAT_EQ(sw._matNetGoal->MainColor().a, 0.4f);

    // True means the front view here, whereas true in OnToggle_BeGoalKeeper means the back one.
    sw.onValueChange_FrontCamera(true);
    EXPECT_TRUE(front.ActiveSelf());
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_EQ(sw._matNetGoal->Shader(), "Diffuse");
    EXPECT_FLOAT_EQ(sw._matGK1->MainColor().a, 1.f);
}
