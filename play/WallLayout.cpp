/*
 * Turns a ball position and a near post into an ordered list of standing spots, and limits and
 * draws the men who fill them. The goal centre is the origin, so the vector from the ball to the
 * goal is just -ball. WallAngle's sign and size then decide the post, the direction in which the
 * row grows and whether it is staggered.
 */
#include "play/WallLayout.h"

#include "foundation/Debug.h"
#include "platform/log/EngineLog.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float kStaggerAngle = 3.f; // degrees either side of straight in front
constexpr float kStagger = 0.25f;
constexpr float kSideGapDepth = 0.175f;
constexpr float kSideGapWidth = 0.075f;
constexpr float kFrontGapWidth = 0.15f;
} // namespace

float WallAngle(const pf::Vector3& ball) {
    // A ball at (-10, 0, -10) gives d = (0.71, 0, 0.71), an atan2 of 45 degrees, and so an angle
    // of 45.
    const pf::Vector3 d = pf::Normalized(-ball);
    return std::atan2(d.z, d.x) * -57.29578f + 90.f;
}

pf::Quaternion WallRotation(const pf::Vector3& ball) {
    return pf::Quaternion::LookRotation(pf::Normalized(-ball));
}

bool WallUsesLeftPost(float angle) {
    return angle > 0.f;
}

int ClampWallCount(int requested, int poolSize) {
    const int pool = std::max(poolSize, 0);
    if (requested >= 0 && requested <= pool) return requested;
    const int taken = std::clamp(requested, 0, pool);
    pf::EngineLog::Warning("Wall: WallCount " + std::to_string(requested) + " is outside 0.." +
                           std::to_string(pool) + " (the wall men of the scene); the wall takes " +
                           std::to_string(taken));
    return taken;
}

std::vector<int> DrawWallMen(int count, int poolSize, pf::Random& random) {
    std::vector<int> picks;
    int left = poolSize;
    for (int k = 0; k < count && left > 0; ++k) {
        // Each pick indexes the pool as it is after the earlier men were removed, so equal numbers
        // can mean different men. For 3 men from a pool of 3 the ranges shrink to 3, 2 and 1
        // choices.
        picks.push_back(random.Range(0, std::min(count, left)));
        --left;
    }
    return picks;
}

std::vector<pf::Vector3> WallSpots(const pf::Vector3& b, const pf::Vector3& nearPost, int count,
                                   bool randomWidth, pf::Random& random) {
    const float theta = WallAngle(b);
    // Where the line from the ball towards the near post meets the plane 11 m in front of it.
    pf::Vector3 p = b;
    const pf::Vector3 toPost = nearPost - b;
    // Scales the line to 11 m of depth: ball (-10, 0, -20) and post (-4, 0, 0) give a factor of
    // 0.55 and x = -6.7, z = -9. With no depth between ball and post the division is skipped and x
    // stays the ball's.
    if (toPost.z != 0.f) p = b + toPost * (kWallDistanceFromBall / toPost.z);
    p.z = b.z + kWallDistanceFromBall;
    p.y = 0.f;
    const float s = pf::Sign(theta);
    const float m = kWallManSpacing * s;
    // Starts one spacing back, so without gaps the second man stands on the line's x.
    p.x -= m;
    std::vector<pf::Vector3> spots;
    for (int k = 0; k < count; ++k) {
        spots.push_back(p);
        // s has theta's sign, so both branches lower z by 0.25.
        if (theta > kStaggerAngle)
            p.z -= kStagger * s;
        else if (theta < -kStaggerAngle)
            p.z += kStagger * s;
        p.x += m;
        if (randomWidth) {
            Debug::Log("WallRandomWidth ");
            // Drawn after the last man too, so a call uses `count` random numbers.
            if (random.Range(0, 2) == 1) {
                if (theta > kStaggerAngle) {
                    p.x += m + kSideGapWidth;
                    p.z -= kStagger * s - kSideGapDepth;
                } else if (theta < -kStaggerAngle) {
                    p.x += m + kSideGapWidth;
                    p.z += kStagger * s + kSideGapDepth;
                } else {
                    p.x += m + kFrontGapWidth;
                }
            }
        }
    }
    return spots;
}
