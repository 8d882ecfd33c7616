/*
 * Builds what the player can hit in the goal mouth, and the path manager. The ring, its blink
 * overlay and the bonus icon are quads over the whole mouth from GoalFaceQuad; the board is a grid
 * of twelve panels that can be turned. Their z values keep them apart, from the goal towards the
 * ball: ring -0.02, overlay -0.025, icon -0.03, panels -0.06. The pitch in `m` must be built
 * before, and the results go back into `m`.
 */
#include "scene/match/MatchGoalTargets.h"

#include "platform/core/Engine.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/TexturedQuad.h"
#include "play/GoalPathDataManager.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/TargetShootBlink_Com.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"
#include "play/targets/GoalFace.h"
#include "scene/match/MatchGoalPaths.h"
#include "scene/pitch/PitchDimensions.h"

#include <string>

namespace scene {
namespace {

using namespace pitch;

// A quad over the whole goal mouth, just before the line, from the left point
// to the right point and from the ground to the top point.
pf::TexturedQuad& GoalFaceQuad(pf::Engine& engine, const std::string& name, pf::Transform& goal, float z) {
    pf::SceneObject& o = engine.CreateObject(name, &goal);
    // The quad is one unit wide and centred on its origin, so the mouth's middle becomes the
    // position and its extent the scale. With sides at -3 and 3 and a top at 2, say, it sits at
    // (0, 1) and is scaled to 6 by 2.
    o.GetTransform().SetLocalPosition(
        {(goal_box::kLeftX + goal_box::kRightX) * 0.5f, goal_box::kTopY * 0.5f, z});
    o.GetTransform().SetLocalScale({goal_box::kRightX - goal_box::kLeftX, goal_box::kTopY, 1.f});
    auto& quad = o.Add<pf::TexturedQuad>();
    quad.SetTexCoords({0.f, 0.f}, targets::kQuadTexCoords);
    // A new material per quad, so that textures and colours set on the ring do not show on the
    // overlay or the icon.
    quad.SetSharedMaterial(pf::Material::Make(name, "Transparent/Diffuse"));
    return quad;
}

pf::MeshRenderer& PanelQuad(pf::Engine& engine, const std::string& name, pf::Transform& parent,
                            const pf::MaterialPtr& material, bool facingGoal) {
    pf::SceneObject& o = engine.CreateObject(name, &parent);
    // The half turn is relative to the parent: with a panel also turned by 180 the two add up to
    // 360, and the quad faces the player.
    if (facingGoal) o.GetTransform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    auto& quad = o.Add<pf::MeshRenderer>();
    quad.SetPrimitive(pf::PrimitiveMesh::Quad);
    quad.SetSharedMaterial(material);
    return quad;
}

void BuildRing(pf::Engine& engine, MatchScene& m, pf::Transform& goal) {
    pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();
    pf::TexturedQuad& quad = GoalFaceQuad(engine, "TargetShoot", goal, -0.02f);
    csTargetShoot& ring = quad.Object().Add<csTargetShoot>();
    ring.rd = &quad;
    ring.mt = quad.SharedMaterial();
    ring.tYellow = textures.Load("Target/RingYellow");
    ring.tRed = textures.Load("Target/RingRed");
    ring.tBlue = textures.Load("Target/RingBlue");
    ring.tDefault = textures.Load("Target/Ring");
    ring.DefaultColor = pf::Color::White();
    ring.BlinkColor = {1.f, 0.9f, 0.4f, 1.f};

    // The overlay lies on the ring, a hair nearer the ball, and keeps its own state.
    pf::TexturedQuad& overlay = GoalFaceQuad(engine, "TargetShootBlink", goal, -0.025f);
    TargetShootBlink_Com& blink = overlay.Object().Add<TargetShootBlink_Com>();
    blink.LinkMeshRenderer = &overlay;
    blink.YellowOnlyTexture = textures.Load("Target/RingOnlyYellow");
    blink.RedOnlyTexture = textures.Load("Target/RingOnlyRed");
    blink.BlueOnlyTexture = textures.Load("Target/RingOnlyBlue");
    blink.AlphaTexture = textures.Load("Target/RingAlpha");
    blink.ToColor = {1.f, 1.f, 1.f, 0.f};
    // The overlay is a child of the goal, not of the ring, so it has to be switched on and off by
    // itself.
    overlay.Object().SetActive(false);
    ring.LinkTargetShootBlickCom = &blink;

    quad.Object().SetActive(false); // the first turn rolls it
    m.ring = &ring;
}

void BuildIcon(pf::Engine& engine, MatchScene& m, pf::Transform& goal) {
    pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();
    pf::TexturedQuad& quad = GoalFaceQuad(engine, "TargetShootBonus", goal, -0.03f);
    csTargetShoot_Bonus& icon = quad.Object().Add<csTargetShoot_Bonus>();
    icon.rd = &quad;
    icon.mt = quad.SharedMaterial();
    static constexpr const char* kinds[csTargetShoot_Bonus::kKinds] = {"x2",   "x4",   "x6",
                                                                       "Ball", "Time", "None"};
    // The index ties the picture to its kind: i = 3 loads Target/Bonus_Ball into t2xOff[3] and
    // Target/Bonus_Ball_On into t2xOn[3]. The loop follows t2xOff, so t2xOn and kinds need no
    // fewer entries.
    for (std::size_t i = 0; i < icon.t2xOff.size(); ++i) {
        icon.t2xOff[i] = textures.Load(std::string("Target/Bonus_") + kinds[i]);
        icon.t2xOn[i] = textures.Load(std::string("Target/Bonus_") + kinds[i] + "_On");
    }
    quad.Object().SetActive(false);
    m.icon = &icon;
}

// Twelve panels over the goal mouth: panel n in column n mod 4 from the left
// post and row n div 4 from the ground. Face down (turned 180) the player sees
// the cover; face up, the coloured back quad with its value and gold sprite.
void BuildBoard(pf::Engine& engine, MatchScene& m, pf::Transform& goal) {
    pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();
    pf::SceneObject& o = engine.CreateObject("TargetBonus", &goal);
    csTargetBonus& board = o.Add<csTargetBonus>();
    const float width = (goal_box::kRightX - goal_box::kLeftX) / 4.f;
    const float height = goal_box::kTopY / 3.f;
    // Cover and gold are one material each for the twelve panels, so a change made to one panel's
    // cover shows on all of them.
    pf::MaterialPtr cover = pf::Material::Make("BonusPanelCover", "Transparent/Diffuse");
    cover->SetMainTexture(textures.Load("Bonus/PanelCover"));
    pf::MaterialPtr gold = pf::Material::Make("BonusPanelGold", "Transparent/Diffuse");
    gold->SetMainTexture(textures.Load("Bonus/Gold"));
    for (int i = 0; i < csTargetBonus::kPanelCount; ++i) {
        // Panel 6 has column 2 and row 1, so its centre is 2.5 widths from the left side and 1.5
        // heights above the ground.
        const int column = i % 4, row = i / 4;
        pf::SceneObject& panel = engine.CreateObject("Panel" + std::to_string(i), &o.GetTransform());
        panel.GetTransform().SetLocalPosition({goal_box::kLeftX + width * (static_cast<float>(column) + 0.5f),
                                               height * (static_cast<float>(row) + 0.5f), -0.06f});
        panel.GetTransform().SetLocalEulerAngles({0.f, 180.f, 0.f});
        pf::SceneObject& face = engine.CreateObject("Face", &panel.GetTransform());
        face.GetTransform().SetLocalScale({width * 0.94f, height * 0.92f, 1.f});
        PanelQuad(engine, "Cover", face.GetTransform(), cover, true);
        // Each back quad has its own material: it takes its panel's value colour.
        pf::MeshRenderer& back = PanelQuad(engine, "Back_Quad", face.GetTransform(),
                                           pf::Material::Make("BonusPanelBack" + std::to_string(i)), false);
        pf::SceneObject& sprite = engine.CreateObject("Bonus_Sprite", &back.GetTransform());
        sprite.GetTransform().SetLocalPosition({0.f, 0.18f, -0.01f});
        // Scales multiply down the chain: 0.35 of a face 0.94 wide and 0.5 of one 0.92 high make
        // the sprite about 0.33 by 0.46 of the panel.
        sprite.GetTransform().SetLocalScale({0.35f, 0.5f, 1.f});
        auto& spriteQuad = sprite.Add<pf::MeshRenderer>();
        spriteQuad.SetPrimitive(pf::PrimitiveMesh::Quad);
        spriteQuad.SetSharedMaterial(gold);
        sprite.SetActive(false);
        // Hung on the panel and not on the scaled face, so the text is not stretched; the small
        // negative z puts it before the back quad once the panel is face up.
        pf::SceneObject& label = engine.CreateObject("Value", &panel.GetTransform());
        label.GetTransform().SetLocalPosition({0.f, -0.12f, -0.02f});
        auto& text = label.Add<pf::TextMesh>();
        text.SetAnchor(pf::TextMesh::Anchor::MiddleCenter);
        text.SetAlignment(pf::TextMesh::Alignment::Center);
        text.SetCharacterSize(0.05f);
        text.SetFontSize(60);
        // The four arrays share the panel's index, so entry i of each belongs to the same panel.
        board.Panel[static_cast<std::size_t>(i)] = &panel;
        board.Paneltxt[static_cast<std::size_t>(i)] = &text;
        board.PanelBack[static_cast<std::size_t>(i)] = &back.Object();
        board.m_GoldSpriteImg[static_cast<std::size_t>(i)] = &sprite;
    }
    pitch::MatchPitch& p = m.pitch;
    // A ball without a BallMesh child, or a missing shadow, leaves the renderer link at its
    // default and the build goes on.
    if (pf::Transform* mesh = p.ball->GetTransform().Find("BallMesh"))
        board.BallRenderer = mesh->Object().Get<pf::Renderer>();
    if (pf::Transform* shadow = p.ballShadow.Get())
        board.BShadowRenderer = shadow->Object().Get<pf::Renderer>();
    board.timeEnd = true;
    o.SetActive(false); // shown only in the bonus game
    m.board = &board;
}

} // namespace

void BuildGoalTargets(pf::Engine& engine, MatchScene& m) {
    pf::Transform& goal = m.pitch.goal->GetTransform();
    BuildRing(engine, m, goal);
    BuildIcon(engine, m, goal);
    BuildBoard(engine, m, goal);
}

void BuildGoalPaths(pf::Engine& engine, MatchScene& m) {
    // No position is set, so path coordinates count from the scene's origin, which has to be the
    // goal's for them to fit.
    pf::SceneObject& o = engine.CreateObject("GoalPathDataManager");
    GoalPathDataManager& paths = o.Add<GoalPathDataManager>();
    // Entries keep the layout order, so an index into ChildPathCoreComList is a layout number.
    for (GoalPathDrawLine_Com* shape : BuildGoalPathShapes(engine, o.GetTransform()))
        paths.ChildPathCoreComList.emplace_back(shape);
    m.paths = &paths;
}

} // namespace scene
