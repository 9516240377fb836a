/*
 * Converts between text and numbers, draws random values and builds animations from sheets or
 * numbered image files. The two AnimationWithTextureName overloads form a chain: the shorter picks
 * a delay, the longer gathers the textures, and AnimationFromArrayTexture makes the frames. The
 * random draws share one generator, so a draw made here moves the sequence on for its other users.
 */
#include "frame/util/Utilities.h"

#include "engine/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nodes/SpriteBatch.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "frame/ResourceUtil.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>

namespace kivo {
namespace {

constexpr float FRAME_DELAY = 0.05f;
/// The least drop of a flick, as a share of the window's height.
constexpr float FLICK_DISTANCE = 0.02f;

// Column and row count cells from zero, not pixels; a texture that holds a single frame uses cell
// 0, 0.
Rect cell(int column, int row, int width, int height)
{
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return {size.at(static_cast<float>(column), static_cast<float>(row)), size};
}

// The index is not padded, so "walk" and 3 give "walk_3.png".
std::string numberedFile(const std::string& name, int index)
{
    return name + "_" + std::to_string(index) + ".png";
}

// Decodes the file again on each call. A file that cannot be read is reported and gives null.
Ref<Texture> loadUncached(const std::string& path)
{
    const std::optional<Image> image = Image::loadPng(path);
    if (!image) {
        reportBadFile(path);
        return nullptr;
    }
    return makeRef<Texture>(*image, TextureCache::shared().getDefaultPixelFormat(), path);
}

/// A host may have switched the process to a language that writes its decimals with a comma.
locale_t plainLocale()
{
    // Made on the first call and kept for the rest of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::string Utilities::IntToString(int value, bool pad)
{
    return (pad && value <= 9 ? "0" : "") + std::to_string(value);
}

int Utilities::charToInt(const char* text)
{
    // Reading into a long long first leaves room to clamp: "3000000000" becomes 2147483647 instead
    // of wrapping to a negative int.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT_MIN, INT_MAX));
}

float Utilities::stringToFloat(const std::string& text)
{
    // Under a locale with decimal commas, plain strtod would stop at the point and read "1.5" as
    // 1.
    return static_cast<float>(strtod_l(text.c_str(), nullptr, plainLocale()));
}

bool Utilities::BoolWithString(std::string_view text)
{
    // A text of nothing but white space gives npos here; the minimum turns that into the full
    // length, as remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const auto lowered = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    // The lengths have to agree as well, so " TRUE" passes while "true " and "truest" do not.
    return std::ranges::equal(text, std::string_view("true"), {}, lowered);
}

int Utilities::truncateToInt(double value)
{
    // Not-a-number has to be caught first: clamp would let it through, and converting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int Utilities::randomIntWithMin(int min, int max)
{
    // Unsigned arithmetic keeps a wide span from overflowing: -2000000000 to 2000000000 spans
    // 4000000000, too much for an int. From -5 to 5 the span is 10 and the results run from -5 to
    // 4.
    const auto start = static_cast<std::uint32_t>(min);
    const std::uint32_t span = static_cast<std::uint32_t>(max) - start;
    return span == 0 ? min : static_cast<int>(start + Random::shared().next32() % span);
}

float Utilities::randomFloatWithMin(double min, double max)
{
    // From 0.5 to 1.0 there are 50 steps, so the largest offset is 0.49. A span under 0.01 has no
    // steps and gives min without a draw.
    const auto steps = static_cast<std::uint32_t>(truncateToInt((max - min) * 100.0));
    const float offset = steps == 0 ? 0 : static_cast<float>(Random::shared().next32() % steps) * 0.01f;
    return static_cast<float>(min + offset);
}

bool Utilities::checkArrayOfNSNumberContainsInt(int value, const std::vector<int>& list)
{
    return std::ranges::find(list, value) != list.end();
}

int Utilities::checkInstancesOfInt(int value, const std::map<std::string, int>& map)
{
    return static_cast<int>(std::ranges::count_if(map, [value](const auto& entry) { return entry.second == value; }));
}

int Utilities::checkInstancesOfInt1(int value, const std::map<std::string, int>& map)
{
    return checkInstancesOfInt(value, map);
}

void Utilities::mapIterator(const std::map<std::string, const void*>& map)
{
    // Goes in key order and prints 1 for a null value, 0 for any other.
    for (const auto& [key, value] : map)
        logLine("%s %d", key.c_str(), value == nullptr);
}

bool Utilities::isFlickCandidate(Point start, Point end)
{
    // The y axis points up, so a downward move makes the difference positive. In a window 1000
    // high, a drop of 25 counts and one of 15 does not.
    return start.y - end.y > FLICK_DISTANCE * winSize().height;
}

Animation Utilities::AnimationFromSpriteBatchNode(const SpriteBatch* batch, int rows, int columns, int frameWidth,
                                                  int frameHeight, int count)
{
    Animation animation{.delay = FRAME_DELAY};
    // The cap keeps the index inside the sheet, and with no columns the loop ends before it could
    // divide by zero. With 4 columns, index 6 is column 2 of row 1.
    for (int index = 0; index < std::min(count, rows * columns); ++index) {
        const Rect rect = cell(index % columns, index / columns, frameWidth, frameHeight);
        animation.frames.emplace_back(SpriteFrame::createWithTexture(batch->getTexture(), rect));
    }
    return animation;
}

Animation Utilities::AnimationWithTextureName(const std::string& name, int count, int frameWidth, int frameHeight,
                                              bool skipOdd, bool cached)
{
    // Half the frames at twice the delay keep the running time about the same.
    const double delay = skipOdd ? 2 * FRAME_DELAY : FRAME_DELAY;
    return AnimationWithTextureName(name, count, delay, frameWidth, frameHeight, skipOdd, cached);
}

Animation Utilities::AnimationWithTextureName(const std::string& name, int count, double delay, int frameWidth,
                                              int frameHeight, bool skipOdd, bool cached)
{
    std::vector<Ref<Texture>> textures;
    // The count limits the index, not the number of files: 5 with skipOdd loads files 0, 2 and 4.
    for (int index = 0; index < count; index += skipOdd ? 2 : 1) {
        const std::string path = ResourceUtil::getFile(numberedFile(name, index));
        textures.push_back(cached ? Ref(TextureCache::shared().addImage(path)) : loadUncached(path));
    }
    return AnimationFromArrayTexture(textures, frameWidth, frameHeight, static_cast<float>(delay));
}

Animation Utilities::AnimationFromArrayTexture(const std::vector<Ref<Texture>>& textures, int frameWidth,
                                               int frameHeight, float delay)
{
    Animation animation{.delay = delay};
    for (Texture* texture : textures)
        animation.frames.emplace_back(SpriteFrame::createWithTexture(texture, cell(0, 0, frameWidth, frameHeight)));
    return animation;
}

void Utilities::asyncCacheImages(const std::string& path, int count, const std::function<void(Texture*)>& onArrival,
                                 Object* target)
{
    for (int index = 0; index < count; ++index) {
        // Each request carries its own copy of the callback and only a weak hold on the target, so
        // a pending load does not keep the target alive. If the target is gone on arrival, or was
        // null from the start, nothing is reported.
        TextureCache::shared().addImageAsync(numberedFile(path, index),
                                             [onArrival, owner = Weak(target)](Texture* texture) {
                                                 if (owner && onArrival)
                                                     onArrival(texture);
                                             });
    }
}

} // namespace kivo
