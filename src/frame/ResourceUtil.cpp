/*
 * Maps resource names to file paths, and fits a screen of fixed size into the window.
 */
#include "frame/ResourceUtil.h"

#include "engine/Director.h"
#include "engine/nodes/Layer.h"
#include "frame/Constants.h"

#include <algorithm>

namespace kivo {
namespace {

bool hasParentSegment(const std::string& name)
{
    // The added slashes let one search cover both ends: "a/.." becomes "/a/../" and matches, while
    // "a..b" does not.
    return ("/" + name + "/").find("/../") != std::string::npos;
}

std::string flattened(std::string name)
{
    std::ranges::replace(name, '/', '_');
    return name;
}

} // namespace

std::string ResourceUtil::getFile(std::string name)
{
    if constexpr (!ANDROID_LIVE)
        return flattened(std::move(name));

    const std::size_t folderAt = name.find(externalPath);
    if (folderAt == std::string::npos)
        return externalPath + flattened(std::move(name));

    // Names come from level files too, and none may lead out of the folder.
    name.erase(folderAt, externalPath.size());
    // Slashes survive here unless a segment is "..": "../x" becomes ".._x", a plain file name.
    return externalPath + (hasParentSegment(name) ? flattened(name) : name);
}

void ResourceUtil::setResolution(Layer& screen)
{
    constexpr Size DESIGN{480, 320};
    screen.setContentSize(DESIGN);
    screen.setPosition(winSize().center() - DESIGN.center());
    // The smaller ratio keeps the whole screen visible: a 960 x 800 window gives 2 and 2.5, so 2.
    screen.setScale(std::min(winSize().width / DESIGN.width, winSize().height / DESIGN.height));
}

} // namespace kivo
