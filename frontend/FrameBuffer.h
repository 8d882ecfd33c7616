// The picture of a frame: a colour and depth target the whole frame is drawn
// into (multisampled when asked), resolved into a plain picture that is
// copied to the window and read for screenshots, so a window and the
// offscreen driver give the same pixels.
#pragma once

#include "frontend/Gl.h"

#include <cstdint>
#include <vector>

namespace fe {

class FrameBuffer {
public:
    // samples: 1 for none; more when the GL allows, else falls back to 1.
    FrameBuffer(int width, int height, int samples);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    void Resize(int width, int height);
    // Binds the target to draw into.
    void Bind() const;
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int Samples() const { return m_Samples; }
    // Resolves what was drawn into the picture; call once the frame is drawn.
    void Resolve() const;
    // Copies the picture to the window's framebuffer, scaled to its size.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    // The picture: RGBA, rows from the top, alpha made opaque.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Create();
    void Destroy();
    bool CreateTarget(int samples);

    int m_Width, m_Height;
    int m_Wanted;
    int m_Samples = 1;
    GLuint m_Draw = 0, m_DrawColor = 0, m_Depth = 0; // multisampled target
    GLuint m_Picture = 0, m_PictureColor = 0;        // resolved picture
};

} // namespace fe
