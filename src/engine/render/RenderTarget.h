#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace kivo {

/// A texture to draw into. A lost context cannot be read back, so it remembers what was drawn since its last clearing
/// and paints that again.
class RenderTarget final : public Object {
public:
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() override;

    Texture& texture() const { return *m_texture; }

    void noteClear(ColorF color);
    void noteBatch(std::span<const Quad> quads, Texture* texture, BlendFunc blend);
    void repaint(RenderBackend& backend) const;

private:
    struct Batch {
        std::size_t quadCount;
        Ref<Texture> texture;
        BlendFunc blend;
    };

    Ref<Texture> m_texture;
    ColorF m_clearColor;
    std::vector<Batch> m_batches;
    std::vector<Quad> m_quads;
};

} // namespace kivo
