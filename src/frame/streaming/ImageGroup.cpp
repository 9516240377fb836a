/*
 * Gathers a group's textures as they arrive and, at the last one, reports them and has the group
 * removed.
 */
#include "frame/streaming/ImageGroup.h"

namespace kivo {

bool ImageGroup::initWithArrayFileName(std::vector<std::string> names, AsyncImageLoaderDelegate* delegate,
                                       std::string key)
{
    m_names = std::move(names);
    m_delegate = delegate;
    m_key = std::move(key);
    return true;
}

void ImageGroup::textureDidLoadSingleTexture(Texture* texture, int /*tag*/)
{
    m_textures.emplace_back(texture);
    if (m_textures.size() != m_names.size())
        return;

    // removeImageGroup may drop the last other reference, which would destroy the group inside its
    // own method.
    const Ref<ImageGroup> keepAlive = this;
    if (m_delegate)
        m_delegate->imageGroupDidLoad(m_textures, m_key);
    if (m_manager)
        m_manager->removeImageGroup(this);
}

} // namespace kivo
