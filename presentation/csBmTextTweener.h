// Shows signed numbers as 3D texts that rise (or, in 2D mode, slide) and fade:
// a ring of copies of a text template, reused in turn. It works as a scene
// component; with bRun it shows a random number every frame (a test mode).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace pf {
class SceneObject;
}

class csBmTextTweener : public pf::Component {
public:
    // A text object with a csFadeTextMesh, a csTweenMoveUP, a csTweenMoveX, a
    // csBillboardQuardY and a csBillboardQuardZ.
    pf::Template TextGo;
    pf::Vector3 Offset; // from its own position
    pf::Color coPlus = pf::Color::White();
    pf::Color coMinus = pf::Color::White();
    bool Mode2D = false;
    bool bRun = false;
    float SeveralFold = 1.7f;
    float m_DefaultFontSize = 0.1551319f;
    std::vector<pf::Handle<pf::SceneObject>> m_ListGo;
    int Index = 0;

    void SpawnInit10WithCheck();
    void SpawnInit(int count);
    // 0 shows nothing.
    void RunBmText(int score);
    // Every non-zero entry, entry i shown 0.4 s x i later (no size change).
    void RunBmText(const std::vector<int>& scores);
    void RandValue();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // Readies the next copy (modes, colour, text); nullptr when there is none.
    pf::SceneObject* Prepare(int score, bool resize);
    void Show(pf::SceneObject& copy, bool mode2D);
};
