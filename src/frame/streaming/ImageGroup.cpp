#include "frame/streaming/ImageGroup.h"

namespace kivo {

void ImageGroup::textureDidLoadSingleTexture(Texture* texture, int /*tag*/)
{
    m_textures.emplace_back(texture);
    if (m_textures.size() != m_names.size())
        return;

    const Ref<ImageGroup> keepAlive = this;
    if (m_delegate)
        m_delegate->imageGroupDidLoad(m_textures, m_key);
    if (m_manager)
        m_manager->removeImageGroup(this);
}

} // namespace kivo
