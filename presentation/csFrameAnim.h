// Sprite-sheet animation by texture offset: every fTime seconds of game time the
// next frame of the sheet (or of UsedFrames) shows on material UsedMatID of its
// renderer, while EnableModeAnim is set.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "presentation/OwnMaterialSlot.h"

#include <vector>

namespace pf {
class Renderer;
}

class csFrameAnim : public pf::Component {
public:
    int iCountX = 1;
    int iCountY = 1;
    std::vector<int> UsedFrames; // table entries to play, in order; empty: the whole table
    int UsedMatID = 0;
    float fTime = 0.05f;
    bool EnableModeAnim = true;
    bool bLoop = false;
    bool bUseSmoothScroll = false;
    float fScrollVelocity = 0.01f;
    int iCurrentFrame = 0;
    int iLoopCount = 0;
    bool bCoroutineUV = false;
    bool EnableModeAnimOld = false;
    pf::Handle<pf::Renderer> rd;
    std::vector<pf::Vector2> OffsetVL; // the frame table

    // Stops the animation on its last frame.
    void SetAnimOff();
    void AnimPlay() { bCoroutineUV = true; }
    void AnimStop() { bCoroutineUV = false; }

    void OnEnabled() override;
    void OnStart() override;

private:
    pf::Routine Loop();
    void BuildTableIfEmpty();
    int FrameCount() const;
    // Shows table entry `entry`; out-of-range entries are logged and skipped.
    void ShowEntry(int entry);

    OwnMaterialSlot m_Material;
};
