// A harness for tests and for machines without a display, not a game
// feature: it plays the game's current flow by injecting input through the
// same calls the window uses. It clicks the named interface elements in turn
// as they appear (an element that is not there yet holds back only the
// clicks after it), and every few seconds swipes from the ball (the object
// tagged "Ball", seen by the main camera; the lower middle of the screen when
// there is none) up towards the goal, a little to either side.
#pragma once

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pf {
class Engine;
}

namespace fe {

class DemoPlayer {
public:
    struct Settings {
        float firstSwipeAfter = 1.5f; // seconds of frames
        float swipeEvery = 3.f;
        int swipeFrames = 6;
        std::vector<std::string> clicks; // interface elements, clicked in this order
    };

    DemoPlayer(pf::Engine& engine, std::uint32_t seed);
    DemoPlayer(pf::Engine& engine, std::uint32_t seed, Settings settings);

    // Call before each frame with the frame's time.
    void BeforeFrame(float frameTime);
    int Swipes() const { return m_Swipes; }
    int Clicks() const { return static_cast<int>(m_NextClick); }
    // Where the next swipe starts.
    pf::Vector2 SwipeStart() const;

private:
    pf::Engine& m_Engine;
    Settings m_Settings;
    pf::Random m_Random; // its own sequence: the demo never disturbs the game's draws
    float m_Time = 0.f;
    float m_NextSwipe;
    float m_NextClickTry = 0.f;
    std::size_t m_NextClick = 0;
    int m_Swipes = 0;
};

} // namespace fe
