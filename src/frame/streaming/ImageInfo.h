/*
 * Carries one image request from the manager's queue to the loader: the file to load, its pixel
 * format, and the delegate and tag for the report. It is a plain value that is copied with the
 * queue, so changing a queued one does not affect a run under way.
 */
#pragma once

#include "frame/ResourceUtil.h"
#include "frame/streaming/AsyncImageLoaderDelegate.h"

namespace kivo {

/// One queued image, and whom to tell of it.
class ImageInfo final {
public:
    static ImageInfo create(const std::string& name, int priority, int tag, AsyncImageLoaderDelegate* delegate,
                            PixelFormat format = PixelFormat::RGBA8888)
    {
        ImageInfo image;
        image.initWithFileName(name, priority, tag, delegate, format);
        return image;
    }

    void initWithFileName(const std::string& name, int priority, int tag, AsyncImageLoaderDelegate* delegate,
                          PixelFormat format = PixelFormat::RGBA8888)
    {
        // The manager passes a path that getFile has mapped already, so mapping has to leave such
        // a path as it is.
        m_fileName = ResourceUtil::getFile(name);
        // Only stored here; the place in the queue is chosen by the manager when it inserts the
        // image.
        m_priority = priority;
        m_tag = tag;
        m_delegate = delegate;
        m_pixelFormat = format;
    }

    /// Already mapped into the assets folder.
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(std::string name) { m_fileName = ResourceUtil::getFile(std::move(name)); }
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Null once it has died.
    AsyncImageLoaderDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(AsyncImageLoaderDelegate* delegate) { m_delegate = delegate; }
    PixelFormat getTexture2DPixelFormat() const { return m_pixelFormat; }
    void setTexture2DPixelFormat(PixelFormat format) { m_pixelFormat = format; }

private:
    std::string m_fileName;
    int m_priority = 0;
    int m_tag = 0;
    // Weak, so a client may go away while its image is still queued.
    Weak<AsyncImageLoaderDelegate> m_delegate;
    PixelFormat m_pixelFormat = PixelFormat::RGBA8888;
};

} // namespace kivo
