#include "Engine/Render/RenderTarget.h"

namespace Engine {
RenderTarget::RenderTarget(int width, int height, int samples)
    : m_width(width), m_height(height), m_samples(samples), m_result(width, height) {
    const auto attach = [&](GLuint& buffer, GLenum attachment, GLenum format) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    m_drawn = m_result.Name();
    if (samples > 1) {
        glGenFramebuffers(1, &m_drawn);
        glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
        attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

RenderTarget::~RenderTarget() {
    if (!Gl::IsReady())
        return;
    if (m_samples > 1)
        glDeleteFramebuffers(1, &m_drawn);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
}

RenderTarget& RenderTarget::Fit(std::unique_ptr<RenderTarget>& slot, int width, int height, int samples) {
    if (!slot || slot->m_width != width || slot->m_height != height || slot->m_samples != samples)
        slot = std::make_unique<RenderTarget>(width, height, samples);
    return *slot;
}

void RenderTarget::Begin(Vec4 background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::End() const {
    if (m_samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_result.Name());
        glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    m_result.Bind();
}

} // namespace Engine
