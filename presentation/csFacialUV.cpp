/*
 * Shows a face by moving the face material's texture offset to the table entry with the emotion's
 * number. SetFace depends on the table and renderer that SaveValue provides.
 */
#include "presentation/csFacialUV.h"

#include "foundation/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "presentation/SpriteSheetFrames.h"

pf::Material* csFacialUV::GetFaceMatrial() {
    return m_Material.Get(rd.Get(), FaceMaterialID);
}

void csFacialUV::SetFace(eEmotion face) {
    const int entry = static_cast<int>(face);
    if (entry >= 0 && entry < static_cast<int>(OffsetVL.size()))
        if (pf::Material* material = GetFaceMatrial()) material->SetMainTextureOffset(OffsetVL[entry]);
    // Recorded even when no entry or material was found.
    OldFace = face;
}

void csFacialUV::SaveValue() {
    OffsetVL = BuildFrameOffsets(iCountX, iCountY);
    if (pf::SceneObject* mesh = Meshrd.Get()) rd = mesh->Get<pf::Renderer>();
    Debug::Log("OldFace : ", static_cast<int>(OldFace));
}

void csFacialUV::OnFrame() {
    if (!testmode) return;
    // Cleared at once, so a single repeating step is started instead of one per frame.
    testmode = false;
    InvokeRepeating(0.f, 1.f, [this] {
        CurFace = static_cast<eEmotion>((static_cast<int>(CurFace) + 1) % kEmotionCount);
        SetFace(CurFace);
    });
}
