// An interface picture: a sprite tinted by the graphic's colour, drawn whole,
// nine-sliced, tiled, or filled in part (fill amount 0..1 along a fill method).
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace pf {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const SpriteRef& GetSprite() const { return m_Sprite; }
    void SetSprite(SpriteRef sprite) { m_Sprite = std::move(sprite); }

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    // Which edge or corner the fill starts from (0 = left / bottom / first corner).
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool on) { m_FillClockwise = on; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on) { m_PreserveAspect = on; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    SpriteRef m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1.f;
    bool m_PreserveAspect = false;
};

} // namespace pf
