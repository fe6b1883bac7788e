#pragma once

// Private to this folder.

#include "Engine/Render/Gl.h"

#include <memory>
#include <vector>

namespace Engine {

/// A picture with depth that is drawn into and then used as a texture.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool multisampled);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Replaces the target in `slot` unless it is already of this kind.
    static RenderTarget& Fit(std::unique_ptr<RenderTarget>& slot, int width, int height, bool multisampled);

    /// Draws into the target from here on, starting from one colour.
    void Begin(Vec4 background);
    /// What is drawn from here on has one sample to a pixel, and is still hidden by what was drawn before.
    void ResolveEarly() { Resolve(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
    /// Ends the drawing and binds the result as the texture.
    void End();
    /// Ends the drawing by resolving it straight into the screen, which is of the same size, and so saves a copy.
    /// False, with nothing done, where that is not possible.
    bool EndOnScreen();

private:
    void Attach(GLenum attachment, GLenum format, int samples);
    void Resolve(GLbitfield buffers);

    int m_width;
    int m_height;
    Gl::Framebuffer m_result;
    /// 0 unless the target is multisampled.
    GLuint m_samples = 0;
    std::vector<GLuint> m_buffers;
    bool m_resolved = true;
};

} // namespace Engine
