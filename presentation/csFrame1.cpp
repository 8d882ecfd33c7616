/*
 * Moves a material's texture offset to the chosen frame. iOldFrame starts at -1, so frame 0 is
 * also applied once.
 */
#include "presentation/csFrame1.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "presentation/SpriteSheetFrames.h"

void csFrame1::OnStart() {
    if (OffsetVL.empty()) OffsetVL = BuildFrameOffsets(iCountX, iCountY);
    rd = Object().Get<pf::Renderer>();
}

void csFrame1::OnFrame() {
    if (iCurrentFrame == iOldFrame) return;
    // Set before the checks below, so a number without a usable entry is not tried again every
    // frame.
    iOldFrame = iCurrentFrame;
    // A number past the end (or below 0) shows the first frame.
    const int count = static_cast<int>(UsedFrames.empty() ? OffsetVL.size() : UsedFrames.size());
    const int index = iCurrentFrame < 0 || iCurrentFrame >= count ? 0 : iCurrentFrame;
    if (count == 0) return;
    // With UsedFrames {4, 7}, number 1 shows entry 7 and number 2 falls back to entry 4.
    const int entry = UsedFrames.empty() ? index : UsedFrames[index];
    if (entry < 0 || entry >= static_cast<int>(OffsetVL.size())) return;
    if (pf::Material* material = m_Material.Get(rd.Get(), UsedMatID))
        material->SetMainTextureOffset(OffsetVL[entry]);
}
