/*
 * Reads, sets and animates the main colour and local scale of a gate's renderer. The handle may be
 * empty: the readers then answer white and unit size, and the others do nothing. RunPictureHit
 * animates the same two values that SetPicture writes, which is why a reset deals with running
 * tweens first.
 */
#include "play/paths/GatePicture.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace goalpath {

pf::Color PictureColor(const pf::Handle<pf::Renderer>& picture) {
    const pf::Renderer* r = picture.Get();
    const pf::MaterialPtr m = r ? r->SharedMaterial() : nullptr;
    return m ? m->MainColor() : pf::Color::White();
}

pf::Vector3 PictureSize(const pf::Handle<pf::Renderer>& picture) {
    const pf::Renderer* r = picture.Get();
    return r ? r->GetTransform().LocalScale() : pf::Vector3::One();
}

void SetPicture(const pf::Handle<pf::Renderer>& picture, const pf::Color& color, const pf::Vector3& size) {
    pf::Renderer* r = picture.Get();
    if (!r) return;
    pf::TweenEngine& tweens = r->GetEngine().Module<pf::TweenEngine>();
    // A tween still running on this object would write over the restored values at its next step,
    // so it is stopped before they are set.
    tweens.Kill(&r->Object());
    if (const pf::MaterialPtr m = r->SharedMaterial()) m->SetMainColor(color);
    r->GetTransform().SetLocalScale(size);
}

void ShowPicture(const pf::Handle<pf::Renderer>& picture, bool shown) {
    if (pf::Renderer* r = picture.Get()) r->Object().SetActive(shown);
}

void RunPictureHit(const pf::Handle<pf::Renderer>& picture, const pf::Color& color, const pf::Vector3& size,
                   float seconds) {
    pf::Renderer* r = picture.Get();
    if (!r) return;
    pf::TweenEngine& tweens = r->GetEngine().Module<pf::TweenEngine>();
    // The lambdas outlive this call, so they capture the material pointer by value. Without a
    // material only the size runs.
    if (const pf::MaterialPtr m = r->SharedMaterial())
        tweens.Tint(
            pf::TweenTarget::Of(r->Object()), [m] { return m->MainColor(); },
            [m](const pf::Color& c) { m->SetMainColor(c); }, color, seconds);
    tweens.Scale(r->GetTransform(), size, seconds).SetEase(pf::Ease::OutQuad);
}

} // namespace goalpath
