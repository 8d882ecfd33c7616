// Chains of move tweens on one object: one target and one duration per step,
// each step started by the end of the one before. Nothing calls it.
#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace pf {
class Transform;
}

class TweenSequence {
public:
    static void MoveLocalX(pf::Transform& t, std::vector<float> xs, std::vector<float> times);
    static void MoveLocalY(pf::Transform& t, std::vector<float> ys, std::vector<float> times);
    static void MoveX(pf::Transform& t, std::vector<float> xs, std::vector<float> times);
    static void MoveY(pf::Transform& t, std::vector<float> ys, std::vector<float> times);
    static void MoveLocal(pf::Transform& t, std::vector<pf::Vector3> points, std::vector<float> times);
    static void Move(pf::Transform& t, std::vector<pf::Vector3> points, std::vector<float> times);

    // Drops the finished first entry of both lists.
    template <class T> static void RemoveIndices(std::vector<T>& targets, std::vector<float>& times) {
        if (!targets.empty()) targets.erase(targets.begin());
        if (!times.empty()) times.erase(times.begin());
    }
};
