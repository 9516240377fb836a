#pragma once

#include "engine/nodes/Node.h"
#include "engine/render/Texture.h"

namespace kivo {

/// A plain node that holds the texture its sprites share. The renderer does the batching, for any node.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& path) { return make<SpriteBatch>(&SpriteBatch::initWithFile, path); }
    static SpriteBatch* createWithTexture(Texture* texture);

    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture* texture);

    /// Null if the file is missing.
    Texture* getTexture() const { return m_texture; }

private:
    Ref<Texture> m_texture;
};

} // namespace kivo
