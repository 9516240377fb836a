/*
 * Turns a property list sheet into named frames and finds them again. Loading walks the keys of
 * the "frames" dictionary and stores each rectangle under its mapped name, which is also the name
 * that lookups take. A bad entry is reported and skipped while the others still load.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

namespace kivo {

namespace {

/// In a property list's dictionary, a value is the element after its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key)
{
    for (const pugi::xml_node entry : dictionary.children("key")) {
        // By default pugixml drops comments and blank text between elements, so the next sibling
        // is the value itself.
        if (key == entry.child_value())
            return entry.next_sibling();
    }
    // An empty node gives empty text, so a missing "frame" simply fails in parseRect.
    return {};
}

/// Reads "{{x,y},{width,height}}".
std::optional<Rect> parseRect(const char* text)
{
    int x = 0, y = 0, width = 0, height = 0;
    // "{{2,4},{30,16}}" gives x 2, y 4, width 30 and height 16. Five characters at most are read
    // for a number, so none can overflow.
    if (std::sscanf(text, " { { %5d , %5d } , { %5d , %5d", &x, &y, &width, &height) != 4)
        return std::nullopt;
    if (std::min(x, y) < 0 || std::min(width, height) < 1)
        return std::nullopt;
    return Rect{{float(x), float(y)}, {float(width), float(height)}};
}

} // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& path, Texture* texture)
{
    // An unreadable file becomes empty text and ends in the same report as a malformed one.
    const std::string text = files::read(path).value_or("");
    pugi::xml_document document;
    const bool parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    if (!parsed || !frames) {
        reportBadFile(path);
        return;
    }

    for (const pugi::xml_node key : frames.children("key")) {
        if (const std::optional<Rect> rect = parseRect(valueOf(key.next_sibling(), "frame").child_value()))
            m_frames.try_emplace(m_mapping(key.child_value()), SpriteFrame::createWithTexture(texture, *rect));
        else
            reportBadFile(path);
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& mappedName) const
{
    const auto found = m_frames.find(mappedName);
    if (found != m_frames.end())
        return found->second;
    reportMissing(mappedName);
    return nullptr;
}

} // namespace kivo
