// Extensions on transforms and interface rectangles.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class TransformData;
namespace pf {
class Transform;
class RectTransform;
} // namespace pf

// There is no state per rectangle; the scratch members belong to the class, so calls must not
// overlap on several threads.
class RectTransformExtensions {
public:
    // Only local values are written, so where t ends up in the world still depends on its own
    // parent.
    static void SetTransData(pf::Transform& t, const TransformData& record);
    static void SetTransData(pf::Transform& t, const pf::Transform& other);
    // The direction is reversed here: the transform is the source and the record is overwritten.
    static void GetTransData(const pf::Transform& t, TransformData& record);
    static void SetLayerRecursive(pf::Transform& t, int layer);
    static void SetDefaultScale(pf::Transform& t);

    static void SetPivotAndAnchors(pf::RectTransform& r, const pf::Vector2& v);
    static pf::Vector2 GetSize(const pf::RectTransform& r);
    static float GetWidth(const pf::RectTransform& r);
    static float GetHeight(const pf::RectTransform& r);
    // p is in the space of the rectangle's local position, as it is for the four corner setters.
    static void SetPositionOfPivot(pf::RectTransform& r, const pf::Vector2& p);
    static void SetLeftBottomPosition(pf::RectTransform& r, const pf::Vector2& p);
    static void SetLeftTopPosition(pf::RectTransform& r, const pf::Vector2& p);
    static void SetRightBottomPosition(pf::RectTransform& r, const pf::Vector2& p);
    static void SetRightTopPosition(pf::RectTransform& r, const pf::Vector2& p);
    static void SetSize(pf::RectTransform& r, const pf::Vector2& size);
    static void SetSize(pf::RectTransform& r, float width, float height);
    static void SetWidth(pf::RectTransform& r, float width);
    static void SetHeight(pf::RectTransform& r, float height);

    // The engine's uniform random float between v.x and v.y.
    static float RandomRange(const pf::Vector2& v);

private:
    // Rewritten in full before each use, so nothing carries over from one call to the next.
    static inline pf::Vector3 m_TempVec;
    static inline pf::Vector2 m_TempSize;
};
