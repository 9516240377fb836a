/*
 * Lets a client ask for several images and get one report for them all. The manager creates a
 * group, sets itself as its manager and queues each name with the group as delegate; the loader
 * then reports each texture to the group. Once as many textures as names are in, the group passes
 * them on with its key and asks the manager to let it go.
 */
#pragma once

#include "frame/streaming/AsyncImageLoader.h"

namespace kivo {

/// Collects the textures of several queued images, and reports them together once all have arrived.
class ImageGroup final : public Object, public AsyncImageLoaderDelegate {
public:
    static ImageGroup* create(const std::vector<std::string>& names, AsyncImageLoaderDelegate* delegate,
                              const std::string& key)
    {
        return make<ImageGroup>(&ImageGroup::initWithArrayFileName, names, delegate, key);
    }

    bool initWithArrayFileName(std::vector<std::string> names, AsyncImageLoaderDelegate* delegate, std::string key);

    const std::vector<std::string>& getArrayFileName() const { return m_names; }
    // The number of names decides when the group is complete, so changing it midway changes how
    // many arrivals are awaited.
    void setArrayFileName(std::vector<std::string> names) { m_names = std::move(names); }
    const std::string& getKey() const { return m_key; }
    void setKey(std::string key) { m_key = std::move(key); }
    /// Those that have arrived so far.
    const std::vector<Ref<Texture>>& getArrayTexture() const { return m_textures; }
    void setArrayTexture(std::vector<Ref<Texture>> textures) { m_textures = std::move(textures); }
    AsyncImageLoaderDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(AsyncImageLoaderDelegate* delegate) { m_delegate = delegate; }
    AsyncImageLoaderManagerDelegate* getManager() const { return m_manager; }
    void setManager(AsyncImageLoaderManagerDelegate* manager) { m_manager = manager; }

    void textureDidLoadSingleTexture(Texture* texture, int tag) override;

private:
    std::vector<std::string> m_names;
    std::string m_key;
    // In order of arrival, which need not be the order of the names.
    std::vector<Ref<Texture>> m_textures;
    Weak<AsyncImageLoaderDelegate> m_delegate;
    // Not owned, so the manager must outlive the group or be cleared.
    AsyncImageLoaderManagerDelegate* m_manager = nullptr;
};

/// Groups that share a priority; sorting puts the highest first.
class ArrayImageGroup final {
public:
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    const std::vector<ImageGroup>& getArrayImageGroup() const { return m_groups; }
    void setArrayImageGroup(std::vector<ImageGroup> groups) { m_groups = std::move(groups); }

    // Reversed on purpose: priority 5 counts as less than 2, so an ascending sort puts 5 first.
    bool operator<(const ArrayImageGroup& other) const { return m_priority > other.m_priority; }

private:
    int m_priority = 0;
    std::vector<ImageGroup> m_groups;
};

} // namespace kivo
