/*
 * Owns a single-sampled picture and, if asked, a multisampled framebuffer that is drawn into
 * first. Begin picks the one to draw into, and Resolve copies the samples to the result at most
 * once per Begin. A picture ends with EndOnScreen or, where that returns false, with End. Resolve
 * reads from the framebuffer that is bound for reading, so other code must not rebind that side in
 * between.
 */
#include "Engine/Render/RenderTarget.h"

#include <optional>
#include <utility>

namespace Engine {

RenderTarget::RenderTarget(int width, int height, bool multisampled)
    : m_width(width), m_height(height), m_result(width, height) {
    // Attach acts on the bound framebuffer, so this relies on the construction of m_result leaving
    // its own bound. 0 samples means plain storage.
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    if (!multisampled)
        return;
    // Every OpenGL ES 3 driver has four.
    constexpr int kSamples = 4;
    glGenFramebuffers(1, &m_samples);
    glBindFramebuffer(GL_FRAMEBUFFER, m_samples);
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
}

RenderTarget::~RenderTarget() {
    // A target held in a static can outlive the GL context, and then there is nothing left to
    // delete.
    if (!Gl::IsReady())
        return;
    glDeleteFramebuffers(1, &m_samples);
    glDeleteRenderbuffers(GLsizei(m_buffers.size()), m_buffers.data());
}

RenderTarget& RenderTarget::Fit(std::unique_ptr<RenderTarget>& slot, int width, int height, bool multisampled) {
    if (!slot || slot->m_width != width || slot->m_height != height || (slot->m_samples != 0) != multisampled)
        slot = std::make_unique<RenderTarget>(width, height, multisampled);
    return *slot;
}

void RenderTarget::Begin(Vec4 background) {
    m_resolved = m_samples == 0;
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolved ? m_result.Name() : m_samples);
    glViewport(0, 0, m_width, m_height);
    // glClear obeys the scissor test and the depth mask, so both are reset first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::End() {
    Resolve(GL_COLOR_BUFFER_BIT);
    m_result.Bind();
}

bool RenderTarget::EndOnScreen() {
    // A resolve can neither move pixels nor change their format, and only trying it tells whether the formats agree.
    static std::optional<bool> formatsAgree;
    if (m_resolved || Gl::IsScreenOffset() || formatsAgree == false)
        return false;
    Gl::BindScreen();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_samples);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A mismatch is found on the first try and remembered. m_resolved is still false then, so End
    // can resolve the samples as usual.
    if (!formatsAgree.has_value())
        formatsAgree = glGetError() == GL_NO_ERROR;
    return *formatsAgree;
}

void RenderTarget::Attach(GLenum attachment, GLenum format, int samples) {
    GLuint& buffer = m_buffers.emplace_back();
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::Resolve(GLbitfield buffers) {
    if (std::exchange(m_resolved, true))
        return;
    // Binding only the draw side keeps the samples as the source, and sends later drawing to the
    // result.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_result.Name());
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, buffers, GL_NEAREST);
}

} // namespace Engine
