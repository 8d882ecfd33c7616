/*
 * Two lookups: one from a size to its strength, the other from a goal's details to a size, where
 * later details overwrite earlier ones.
 */
#include "presentation/CameraShakeSize.h"

bool ShakeStrengthFor(E_CameraShakeType type, const ShakeStrengths& strengths, float& out) {
    switch (type) {
    case E_CameraShakeType::Small:
        out = strengths.low;
        return true;
    case E_CameraShakeType::Middle:
        out = strengths.mid;
        return true;
    case E_CameraShakeType::Big:
        out = strengths.high;
        return true;
    default:
        // The output is left untouched here, so callers must test the result before using it.
        return false;
    }
}

E_CameraShakeType ShakeSizeForGoal(Area area, eTarget ring, eTarget bonus, eBonusMode bonusKind) {
    E_CameraShakeType size = E_CameraShakeType::Max;
    switch (area) {
    case Area::Top:
        size = E_CameraShakeType::Middle;
        break;
    case Area::Left:
    case Area::Right:
        size = E_CameraShakeType::Small;
        break;
    case Area::CornerLeft:
    case Area::CornerRight:
        size = E_CameraShakeType::Big;
        break;
    default:
        break;
    }
    // Each stage writes only when it has a match: a corner goal starts as Big, a Blue ring hit
    // lowers it to Small, and an x6 icon hit raises it to Big again.
    switch (ring) {
    case eTarget::Yellow:
        size = E_CameraShakeType::Big;
        break;
    case eTarget::Red:
        size = E_CameraShakeType::Middle;
        break;
    case eTarget::Blue:
        size = E_CameraShakeType::Small;
        break;
    default:
        break;
    }
    if (bonus == eTarget::Yellow) {
        switch (bonusKind) {
        case eBonusMode::x4:
            size = E_CameraShakeType::Middle;
            break;
        case eBonusMode::x6:
            size = E_CameraShakeType::Big;
            break;
        // An icon hit without a bonus kind keeps the size from area and ring.
        case eBonusMode::none:
            break;
        default:
            size = E_CameraShakeType::Small;
            break;
        }
    }
    return size;
}
