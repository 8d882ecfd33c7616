/*
 * Each BeforeFrame call adds to a clock of frame time and starts at most one action, and only
 * while the input holds no queued frames and no touches. A click is tried first; one that succeeds
 * ends the call, so a swipe that is due waits for a later frame. Swipes start where SwipeStart
 * says and drift sideways by the seeded random sequence.
 */
#include "frontend/DemoPlayer.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/ui/UiSystem.h"

namespace fe {

DemoPlayer::DemoPlayer(pf::Engine& engine, std::uint32_t seed) : DemoPlayer(engine, seed, Settings{}) {}

DemoPlayer::DemoPlayer(pf::Engine& engine, std::uint32_t seed, Settings settings)
    : m_Engine(engine), m_Settings(std::move(settings)), m_Random(seed ^ 0xD3E0u),
      m_NextSwipe(m_Settings.firstSwipeAfter) {}

pf::Vector2 DemoPlayer::SwipeStart() const {
    const pf::Vector2 screen = m_Engine.Module<pf::Display>().Size();
    const pf::Vector2 fallback{screen.x * 0.5f, screen.y * 0.18f};
    pf::Camera* camera = pf::Camera::FindMain(m_Engine);
    if (!camera) return fallback;
    for (const pf::Transform* t : m_Engine.FindAll<pf::Transform>()) {
        if (!t->Object().CompareTag("Ball")) continue;
        const pf::Vector3 p = camera->WorldToScreenPoint(t->Position());
        // A ball behind the camera can still project to x and y inside the screen, so z must be
        // positive too.
        if (p.z > 0.f && p.x >= 0.f && p.x < screen.x && p.y >= 0.f && p.y < screen.y) return {p.x, p.y};
    }
    return fallback;
}

void DemoPlayer::BeforeFrame(float frameTime) {
    m_Time += frameTime;
    pf::Input& input = m_Engine.Module<pf::Input>();
    const bool idle = input.QueuedFrames() == 0 && input.TouchCount() == 0;
    // The next element is clicked once it shows; until then the swipes go on.
    if (idle && m_NextClick < m_Settings.clicks.size() && m_Time >= m_NextClickTry) {
        // Set before the click, so hits and misses alike wait: after a try at 2.0 s the next comes
        // at 2.5 s or later.
        m_NextClickTry = m_Time + 0.5f;
        if (m_Engine.Module<pf::UiSystem>().Click(m_Settings.clicks[m_NextClick])) {
            ++m_NextClick;
            return;
        }
    }
    if (m_Time < m_NextSwipe || !idle) return;
    m_NextSwipe = m_Time + m_Settings.swipeEvery;
    const pf::Vector2 screen = m_Engine.Module<pf::Display>().Size();
    const pf::Vector2 from = SwipeStart();
    // Without a ball on a 540x960 screen the swipe runs from (270, 172.8) to y 460.8, with x at
    // most 81 to either side.
    const pf::Vector2 to{from.x + m_Random.Range(-0.15f, 0.15f) * screen.x, from.y + screen.y * 0.3f};
    input.QueueSwipe(from, to, m_Settings.swipeFrames);
    ++m_Swipes;
}

} // namespace fe
