#include "frontend/FrameBuffer.h"

#include "platform/log/EngineLog.h"

#include <algorithm>
#include <cstring>

namespace fe {

FrameBuffer::FrameBuffer(int width, int height) : m_Width(std::max(1, width)), m_Height(std::max(1, height)) {
    Create();
}

FrameBuffer::~FrameBuffer() {
    Destroy();
}

void FrameBuffer::Create() {
    glGenFramebuffers(1, &m_Fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_Width, m_Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        pf::EngineLog::Error("front end: the frame target is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameBuffer::Destroy() {
    glDeleteRenderbuffers(1, &m_Depth);
    glDeleteRenderbuffers(1, &m_Color);
    glDeleteFramebuffers(1, &m_Fbo);
    m_Fbo = m_Color = m_Depth = 0;
}

void FrameBuffer::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == m_Width && height == m_Height) return;
    Destroy();
    m_Width = width;
    m_Height = height;
    Create();
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glViewport(0, 0, m_Width, m_Height);
}

void FrameBuffer::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> FrameBuffer::ReadPixels() const {
    const auto w = static_cast<std::size_t>(m_Width), h = static_cast<std::size_t>(m_Height);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> out(w * h * 4);
    for (std::size_t row = 0; row < h; ++row)
        std::memcpy(&out[row * w * 4], &bottomUp[(h - 1 - row) * w * 4], w * 4);
    for (std::size_t i = 3; i < out.size(); i += 4)
        out[i] = 255;
    return out;
}

} // namespace fe
