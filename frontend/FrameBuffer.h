// The picture of a frame: a colour and depth target the whole frame is drawn
// into, then copied to the window. Screenshots read it, so a window and the
// offscreen driver give the same pixels.
#pragma once

#include "frontend/Gl.h"

#include <cstdint>
#include <vector>

namespace fe {

class FrameBuffer {
public:
    FrameBuffer(int width, int height);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    void Resize(int width, int height);
    void Bind() const;
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Copies the picture to the window's framebuffer, scaled to its size.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    // RGBA, rows from the top, alpha made opaque.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Create();
    void Destroy();

    int m_Width, m_Height;
    GLuint m_Fbo = 0, m_Color = 0, m_Depth = 0;
};

} // namespace fe
