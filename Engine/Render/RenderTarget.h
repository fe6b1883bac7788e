#pragma once

#include "Engine/Render/Gl.h"

#include <memory>

namespace Engine {

/// A picture with depth that is drawn into and then used as a texture.
class RenderTarget {
public:
    /// With more than one sample to a pixel, edges are smoothed.
    RenderTarget(int width, int height, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Replaces the target in `slot` unless it is already of this kind.
    static RenderTarget& Fit(std::unique_ptr<RenderTarget>& slot, int width, int height, int samples);

    /// Draws into the target from here on, starting from one colour.
    void Begin(Vec4 background) const;
    /// Ends the drawing and binds the result as the texture.
    void End() const;

private:
    int m_width;
    int m_height;
    int m_samples;
    Gl::Framebuffer m_result;
    GLuint m_drawn = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
};

} // namespace Engine
