/*
 * Keeps a record of what was drawn into a texture, so that it can be played back. The renderer
 * reports clears and batches while the target is open, and calls repaint after a context loss. The
 * quads of all batches lie in one array, in drawing order, and a batch stores only its count.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Renderer.h"

namespace kivo {

namespace {

/// A target that is drawn into every frame and never cleared must not remember for ever.
constexpr std::size_t MOST_REMEMBERED_QUADS = 4096;

} // namespace

RenderTarget::RenderTarget(int width, int height)
    : m_texture(makeRef<Texture>(Image{width, height}, PixelFormat::RGBA8888))
{
    Renderer::shared().track(*this);
}

RenderTarget::~RenderTarget()
{
    Renderer::shared().forget(*this);
}

void RenderTarget::noteClear(ColorF color)
{
    m_clearColor = color;
    m_batches.clear();
    m_quads.clear();
}

void RenderTarget::noteBatch(std::span<const Quad> quads, Texture* texture, BlendFunc blend)
{
    // Checked before adding, so the last batch may go past the limit. Later ones are left out
    // until the next clear.
    if (m_quads.size() >= MOST_REMEMBERED_QUADS)
        return;
    m_batches.push_back({quads.size(), texture, blend});
    m_quads.insert(m_quads.end(), quads.begin(), quads.end());
}

void RenderTarget::repaint(RenderBackend& backend) const
{
    backend.setTarget(m_texture->handle(), m_texture->getContentSize());
    backend.clear(m_clearColor);
    std::span<const Quad> rest = m_quads;
    for (const Batch& batch : m_batches) {
        // Handles are looked up now, not recorded, because restored textures have new ones.
        backend.draw(rest.first(batch.quadCount), batch.texture ? batch.texture->handle() : RenderBackend::NO_TEXTURE,
                     batch.blend);
        rest = rest.subspan(batch.quadCount);
    }
}

} // namespace kivo
