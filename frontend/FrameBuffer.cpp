/*
 * Owns the GL objects of the frame target and rebuilds them when the size changes. With several
 * samples m_Picture is a second framebuffer that Resolve fills from m_Draw; with one sample both
 * names mean the same framebuffer. A frame goes through Bind, the drawing and Resolve, and then
 * BlitToWindow or ReadPixels takes it from m_Picture. The context that made the objects must be
 * current whenever they are used or deleted.
 */
#include "frontend/FrameBuffer.h"

#include "platform/log/EngineLog.h"

#include <algorithm>
#include <cstring>

namespace fe {

// Sizes are raised to at least 1, since a framebuffer with a zero-sized attachment is incomplete.
FrameBuffer::FrameBuffer(int width, int height, int samples)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_Wanted(std::max(1, samples)) {
    Create();
}

FrameBuffer::~FrameBuffer() {
    Destroy();
}

bool FrameBuffer::CreateTarget(int samples) {
    // 0 asks for a plain buffer; 1 may give a multisampled one.
    const int asked = samples > 1 ? samples : 0;
    glGenFramebuffers(1, &m_Draw);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Draw);
    glGenRenderbuffers(1, &m_DrawColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DrawColor);
    // Colour and depth ask for the same sample count; a framebuffer that mixes counts is
    // incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, asked, GL_RGBA8, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_DrawColor);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, asked, GL_DEPTH_COMPONENT24, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        m_Samples = samples > 1 ? samples : 1;
        return true;
    }
    // A failed try cleans up after itself, so Create can call again with one sample.
    glDeleteRenderbuffers(1, &m_Depth);
    glDeleteRenderbuffers(1, &m_DrawColor);
    glDeleteFramebuffers(1, &m_Draw);
    m_Draw = m_DrawColor = m_Depth = 0;
    return false;
}

void FrameBuffer::Create() {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Wanting 4 where the GL allows 2 gives 2. If that target is incomplete, the next try is a
    // single sample.
    const int samples = std::min(m_Wanted, static_cast<int>(maxSamples));
    if (!(samples > 1 && CreateTarget(samples)) && !CreateTarget(1))
        pf::EngineLog::Error("front end: the frame target is incomplete");
    if (m_Samples == 1) {
        m_Picture = m_Draw; // drawn straight into the picture
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glGenFramebuffers(1, &m_Picture);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Picture);
    glGenRenderbuffers(1, &m_PictureColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_PictureColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_PictureColor);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameBuffer::Destroy() {
    // With one sample m_Picture is only another name for m_Draw, which is deleted below.
    if (m_Picture != m_Draw) {
        glDeleteRenderbuffers(1, &m_PictureColor);
        glDeleteFramebuffers(1, &m_Picture);
    }
    glDeleteRenderbuffers(1, &m_Depth);
    glDeleteRenderbuffers(1, &m_DrawColor);
    glDeleteFramebuffers(1, &m_Draw);
    m_Draw = m_DrawColor = m_Depth = m_Picture = m_PictureColor = 0;
}

void FrameBuffer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size keeps the objects and the last picture; a new size discards both.
    if (width == m_Width && height == m_Height) return;
    Destroy();
    m_Width = width;
    m_Height = height;
    Create();
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Draw);
    glViewport(0, 0, m_Width, m_Height);
}

void FrameBuffer::Resolve() const {
    if (m_Picture == m_Draw) return;
    // The scissor test also clips blits, so a rectangle left set by the drawing would leave the
    // rest of the picture stale.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Draw);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Picture);
    // Source and destination rectangles are equal because a multisampled blit cannot scale. Depth
    // is not copied, as the picture has none.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameBuffer::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The linear filter matters only when the window's size differs from the picture's.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameBuffer::ReadPixels() const {
    const auto w = static_cast<std::size_t>(m_Width), h = static_cast<std::size_t>(m_Height);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Picture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> out(w * h * 4);
    // GL returns the bottom row first: at a height of 960, output row 0 comes from row 959.
    for (std::size_t row = 0; row < h; ++row)
        std::memcpy(&out[row * w * 4], &bottomUp[(h - 1 - row) * w * 4], w * 4);
    // Alpha sits at bytes 3, 7, 11 and so on, and holds whatever blending left there.
    for (std::size_t i = 3; i < out.size(); i += 4)
        out[i] = 255;
    return out;
}

} // namespace fe
