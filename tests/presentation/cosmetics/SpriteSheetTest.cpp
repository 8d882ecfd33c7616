/*
 * Checks components that show one cell of a texture sheet by setting the texture offset of a
 * material. A table of offsets is built from column and row counts, and an animation, a
 * single-frame picker and a face switcher each choose entries from it, the first two optionally
 * through a list of used frames. Sprites are made inactive, given their settings and then switched
 * on, because the table and the first step are worked out on waking. Results are read back from
 * the renderer's material, which may by then be the object's own copy instead of the sheet.
 */
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/SpriteSheetFrames.h"
#include "presentation/csFacialUV.h"
#include "presentation/csFrame1.h"
#include "presentation/csFrameAnim.h"
#include "presentation/csFrameAnimDelay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two frames of 0.025 s make exactly one 0.05 s wait on the game clock.
constexpr float kFrame = 0.025f;

class SpriteSheetTest : public ::testing::Test {
protected:
    pf::Engine engine{5};
    pf::MaterialPtr sheet = pf::Material::Make("Sheet");
    // Silences the log during each test; the destructor puts the earlier sink back so that the
    // change does not reach other tests.
    pf::EngineLog::Sink previous = pf::EngineLog::SetSink([](pf::LogLevel, std::string_view) {});

    ~SpriteSheetTest() override { pf::EngineLog::SetSink(previous); }

    // An object drawing with the shared sheet material (material 0), added inactive
    // so its components can be set up before they wake.
    pf::SceneObject& Sprite(const char* name = "sprite") {
        pf::SceneObject& o = engine.CreateObject(name);
        o.SetActive(false);
        o.Add<pf::MeshRenderer>().SetSharedMaterial(sheet);
        return o;
    }
    // Reads the material that the renderer holds now, so once a component has put in its own copy
    // this shows the copy. The at() call throws if the object has fewer materials than asked for.
    static pf::Vector2 Offset(pf::SceneObject& o, int material = 0) {
        return o.Get<pf::Renderer>()->SharedMaterials().at(material)->MainTextureOffset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kFrame);
    }
};

// An entry is column / columns and row / rows. With 4 by 2, entry 5 is column 1 of row 1 and gives
// (0.25, 0.5). A count of zero or less yields an empty table, so callers must cope with having no
// entry at all.
TEST_F(SpriteSheetTest, TheFrameTableRunsAlongEachRowThenDown) {
    const std::vector<pf::Vector2> expected{{0.f, 0.f},  {0.25f, 0.f},  {0.5f, 0.f},  {0.75f, 0.f},
                                            {0.f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}};
    EXPECT_EQ(BuildFrameOffsets(4, 2), expected);
    EXPECT_EQ(BuildFrameOffsets(1, 1), (std::vector<pf::Vector2>{{0.f, 0.f}}));
    EXPECT_TRUE(BuildFrameOffsets(0, 4).empty());
    EXPECT_TRUE(BuildFrameOffsets(3, -1).empty());
}

// The numbers in UsedFrames are table entries, while the animation counts through positions in
// that list. Waking moves from position 0 to 1 at once, which shows entry 5. After that every
// second frame completes a wait, so the picture changes on frames 2, 4, 6 and 8.
TEST_F(SpriteSheetTest, UsedFramesAlternateEveryWaitStartingWithTheSecondEntry) {
    pf::SceneObject& o = Sprite();
    csFrameAnim& anim = o.Add<csFrameAnim>();
    anim.iCountX = 4;
    anim.iCountY = 2;
    anim.UsedFrames = {3, 5};
    o.SetActive(true);
    const pf::Vector2 entry3{0.75f, 0.f}, entry5{0.25f, 0.5f};
    EXPECT_EQ(Offset(o), entry5) << "the first step advances to index 1 at once";
    std::vector<pf::Vector2> seen;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        seen.push_back(Offset(o));
    }
    const std::vector<pf::Vector2> expected{entry5, entry3, entry3, entry5, entry5, entry3, entry3, entry5};
    EXPECT_EQ(seen, expected);
}

TEST_F(SpriteSheetTest, TheAnimationRunsOnGameTimeAndOnItsOwnMaterial) {
    pf::SceneObject& o = Sprite();
    csFrameAnim& anim = o.Add<csFrameAnim>();
    anim.iCountX = 4;
    o.SetActive(true);
    // Another object drawing with the same sheet is left alone.
    EXPECT_NE(o.Get<pf::Renderer>()->SharedMaterial(), sheet);
    EXPECT_EQ(sheet->MainTextureOffset(), (pf::Vector2{0.f, 0.f}));
    EXPECT_EQ(anim.iCurrentFrame, 1);
    // With a time scale of 0 the waits do not run down, however many frames pass.
    engine.Clock().SetTimeScale(0.f);
    Frames(20);
    EXPECT_EQ(anim.iCurrentFrame, 1) << "a paused game holds the sheet";
    engine.Clock().SetTimeScale(1.f);
    // Six frames are 0.15 s, three waits, which take the index from 1 through 2 and 3 back to 0.
    Frames(6);
    EXPECT_EQ(anim.iCurrentFrame, 0) << "wraps after the last of four frames";
    EXPECT_EQ(Offset(o), (pf::Vector2{0.f, 0.f}));
    EXPECT_EQ(sheet->MainTextureOffset(), (pf::Vector2{0.f, 0.f}));
}

// The delays are checked between their due times and not on them, which leaves room for rounding:
// 0.075 s is before the start at 0.1 s, 0.15 s after it, and 0.35 s after the end at 0.3 s. Both
// delays count from waking; an end counted from the start would come at 0.4 s and the animation
// would still be on.
TEST_F(SpriteSheetTest, SwitchingOffStopsOnTheLastFrameAndTheDelayComponentSwitchesOnLater) {
    pf::SceneObject& o = Sprite();
    csFrameAnim& anim = o.Add<csFrameAnim>();
    anim.iCountX = 4;
    anim.iCountY = 2;
    anim.EnableModeAnim = false;
    csFrameAnimDelay& delay = o.Add<csFrameAnimDelay>();
    delay.m_DelayTimeBegin = 0.1f;
    delay.m_End = true;
    delay.m_DelayTimeEnd = 0.3f;
    o.SetActive(true);
    Frames(3); // 0.075 s: still held
    EXPECT_EQ(anim.iCurrentFrame, 0);
    EXPECT_FALSE(anim.EnableModeAnim);
    Frames(3);
    EXPECT_TRUE(anim.EnableModeAnim);
    Frames(8); // 0.35 s
    EXPECT_FALSE(anim.EnableModeAnim);
    const int stoppedAt = anim.iCurrentFrame;
    // The animation ran for about 0.2 s, some four waits, which is too few to wrap a table of
    // eight entries, so the index cannot be back at 0.
    EXPECT_GT(stoppedAt, 0);
    Frames(8);
    EXPECT_EQ(anim.iCurrentFrame, stoppedAt);

    // Switching off shows the last picture whatever the current index is: entry 7 of the table
    // while no list is set, and the last listed entry, 1, once UsedFrames holds 2, 6 and 1.
    anim.SetAnimOff();
    EXPECT_EQ(Offset(o), (pf::Vector2{0.75f, 0.5f})) << "the last table entry";
    anim.UsedFrames = {2, 6, 1};
    anim.SetAnimOff();
    EXPECT_EQ(Offset(o), (pf::Vector2{0.25f, 0.f}));
}

// A bad entry leaves the offset as it was while the animation keeps going. Position 1 names entry
// 9, which a table of two does not have, and position 0 names entry 0, so the offset stays at zero
// throughout. With no columns the table is empty and the index does not move.
TEST_F(SpriteSheetTest, FramesOutsideTheTableAreSkippedNotRead) {
    pf::SceneObject& o = Sprite();
    csFrameAnim& anim = o.Add<csFrameAnim>();
    anim.iCountX = 2;
    anim.UsedFrames = {0, 9};
    o.SetActive(true); // index 1: entry 9 of a table of 2
    Frames(8);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.f, 0.f}));

    pf::SceneObject& empty = Sprite("empty");
    csFrameAnim& none = empty.Add<csFrameAnim>();
    none.iCountX = 0; // no table at all
    empty.SetActive(true);
    Frames(8);
    EXPECT_EQ(none.iCurrentFrame, 0);
}

// The picker compares iCurrentFrame with iOldFrame and writes the offset only when they differ.
// Entry 6 of a 4 by 2 table is column 2 of row 1, so (0.5, 0.5). A number out of range falls back
// to the first choice, which is entry 0 without a list and the first listed entry with one.
TEST_F(SpriteSheetTest, ASingleFrameIsShownWhenItsNumberChanges) {
    pf::SceneObject& o = Sprite();
    csFrame1& frame = o.Add<csFrame1>();
    frame.iCountX = 4;
    frame.iCountY = 2;
    o.SetActive(true);
    frame.iCurrentFrame = 6;
    Frames(1);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(frame.iOldFrame, 6);
    frame.iCurrentFrame = 8; // past the table: the first frame
    Frames(1);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.f, 0.f}));
    frame.UsedFrames = {7, 5};
    // The number has to change along with the list, since a change of the number is what makes the
    // picker write. Position 1 of the list is entry 5, so (0.25, 0.5).
    frame.iCurrentFrame = 1;
    Frames(1);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.25f, 0.5f}));
    frame.iCurrentFrame = 2; // past UsedFrames: its first entry
    Frames(1);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.75f, 0.5f}));
    // Unchanged numbers leave the offset to whoever else sets it.
    o.Get<pf::Renderer>()->SharedMaterial()->SetMainTextureOffset({0.1f, 0.1f});
    Frames(3);
    EXPECT_EQ(Offset(o), (pf::Vector2{0.1f, 0.1f}));
}

// The 32 faces lie in 8 columns and 4 rows, so entry 31 is column 7 of row 3 and gives (0.875,
// 0.75). The face material is the second of the mesh's two, and the skin in the first slot must
// keep its offset.
TEST_F(SpriteSheetTest, FacesShowOnTheFaceMaterialAndTheTestModeStepsEverySecond) {
    pf::SceneObject& body = engine.CreateObject("Keeper");
    pf::SceneObject& mesh = engine.CreateObject("Face", &body.GetTransform());
    pf::MaterialPtr skin = pf::Material::Make("Skin");
    pf::MaterialPtr faces = pf::Material::Make("Faces");
    mesh.Add<pf::MeshRenderer>().SetSharedMaterials({skin, faces});
    csFacialUV& face = body.Add<csFacialUV>();
    face.Meshrd = &mesh;
    EXPECT_EQ(face.GetFaceMatrial(), nullptr) << "no renderer before the authoring step";
    // Fills the offset table and finds the renderer. Before this call the component has no face
    // material to give out.
    face.SaveValue();
    ASSERT_EQ(face.OffsetVL.size(), 32u);

    face.SetFace(eEmotion::eAnger); // entry 16: row 2, column 0
    EXPECT_EQ(Offset(mesh, 1), (pf::Vector2{0.f, 0.5f}));
    EXPECT_EQ(face.OldFace, eEmotion::eAnger);
    EXPECT_EQ(faces->MainTextureOffset(), (pf::Vector2{0.f, 0.f})) << "its own copy of the face material";
    EXPECT_EQ(face.GetFaceMatrial(), mesh.Get<pf::Renderer>()->SharedMaterials()[1].get());
    face.SetFace(eEmotion::eEyeDizzy); // entry 31
    EXPECT_EQ(Offset(mesh, 1), (pf::Vector2{0.875f, 0.75f}));
    face.BaseFace = eEmotion::em_normal; // entry 24
    face.SetFaceBase();
    EXPECT_EQ(Offset(mesh, 1), (pf::Vector2{0.f, 0.75f}));
    EXPECT_EQ(Offset(mesh, 0), (pf::Vector2{0.f, 0.f}));

    // The test mode steps on from CurFace, so starting at eBigTears shows eEyeDizzy, the last
    // entry, and the next step has to wrap. The flag is a one-time request that is cleared when
    // taken up.
    face.CurFace = eEmotion::eBigTears;
    face.testmode = true;
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_FALSE(face.testmode);
    EXPECT_EQ(face.OldFace, eEmotion::eEyeDizzy);
    // 40 frames of 0.025 s make up the second between two steps.
    for (int i = 0; i < 40; ++i)
        engine.Frame(kFrame); // one second later
    EXPECT_EQ(face.OldFace, eEmotion::face_01) << "wraps after the last face";
    EXPECT_EQ(Offset(mesh, 1), (pf::Vector2{0.f, 0.f}));
}

} // namespace
