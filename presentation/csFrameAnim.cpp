/*
 * Plays a sprite sheet by stepping through the frame table, or through UsedFrames, and moving the
 * texture offset to each entry. OnEnabled takes the renderer and starts Loop. With EnableModeAnim
 * off the loop keeps waiting without stepping, so setting the flag again is enough to resume.
 */
#include "presentation/csFrameAnim.h"

#include "platform/core/SceneObject.h"
#include "platform/log/EngineLog.h"
#include "platform/render/Renderer.h"
#include "presentation/SpriteSheetFrames.h"

#include <string>

void csFrameAnim::BuildTableIfEmpty() {
    if (OffsetVL.empty()) OffsetVL = BuildFrameOffsets(iCountX, iCountY);
}

int csFrameAnim::FrameCount() const {
    return static_cast<int>(UsedFrames.empty() ? OffsetVL.size() : UsedFrames.size());
}

void csFrameAnim::ShowEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(OffsetVL.size())) {
        pf::EngineLog::Warning("csFrameAnim on " + Object().Name() + ": no frame " + std::to_string(entry) +
                               " in a table of " + std::to_string(OffsetVL.size()));
        return;
    }
    if (pf::Material* material = m_Material.Get(rd.Get(), UsedMatID))
        material->SetMainTextureOffset(OffsetVL[entry]);
}

void csFrameAnim::OnStart() {
    BuildTableIfEmpty();
}

void csFrameAnim::OnEnabled() {
    rd = Object().Get<pf::Renderer>();
    StartRoutine(Loop());
}

pf::Routine csFrameAnim::Loop() {
    // Loop is started from OnEnabled, not OnStart, so it makes sure of the table itself.
    BuildTableIfEmpty();
    for (;;) {
        const int count = FrameCount();
        if (EnableModeAnim && count > 0) {
            // Steps before showing: from 0 with 4 frames it shows 1, 2, 3, then 0.
            iCurrentFrame = iCurrentFrame + 1 >= count || iCurrentFrame < 0 ? 0 : iCurrentFrame + 1;
            ShowEntry(UsedFrames.empty() ? iCurrentFrame : UsedFrames[iCurrentFrame]);
        }
        co_await pf::WaitSeconds{fTime};
    }
}

void csFrameAnim::SetAnimOff() {
    EnableModeAnim = false;
    BuildTableIfEmpty();
    // iCurrentFrame stays as it was, so a resumed animation goes on from where it stopped.
    if (!UsedFrames.empty())
        ShowEntry(UsedFrames.back());
    else if (!OffsetVL.empty())
        ShowEntry(static_cast<int>(OffsetVL.size()) - 1);
}
