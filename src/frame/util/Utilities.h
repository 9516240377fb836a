#pragma once

#include "engine/actions/Actions.h"

#include <map>
#include <set>
#include <string>

namespace kivo {

class OptionMenuDelegate;
class SpriteBatch;

/// Conversions, random draws and animation builders that the whole game shares.
class Utilities final {
public:
    /// With `pad`, a value below 10 gets a "0" in front.
    static std::string IntToString(int value, bool pad = false);
    /// These read the leading number of a text, or 0. An integer too large for an int stops at the limit.
    static int stringToInt(const std::string& text) { return charToInt(text.c_str()); }
    static int charToInt(const char* text);
    static float stringToFloat(const std::string& text);
    /// True for "true" in any case, after any white space but with nothing behind it.
    static bool BoolWithString(std::string_view text);
    static std::string StringFromBool(bool value) { return value ? "true" : "false"; }
    /// Towards zero, and safe for any value: out of range it stops at the limit, and not-a-number is 0.
    static int truncateToInt(double value);

    /// From `min` up to, but not including, `max`; an empty span gives `min`.
    static int randomIntWithMin(int min, int max);
    /// The same in steps of 0.01.
    static float randomFloatWithMin(double min, double max);

    static bool checkArrayOfNSNumberContainsInt(int value, const std::vector<int>& list);
    /// False for no list.
    static bool checkArrayOfNSNumberContainsInt(int value, const std::vector<int>* list)
    {
        return list && checkArrayOfNSNumberContainsInt(value, *list);
    }
    /// How many entries hold the value.
    static int checkInstancesOfInt(int value, const std::map<std::string, int>& map);
    static int checkInstancesOfInt1(int value, const std::map<std::string, int>& map);
    static void setIterator(const std::set<std::string>& /*set*/) {}
    /// Logs each key, and whether its value is null.
    static void mapIterator(const std::map<std::string, const void*>& map);

    static OptionMenuDelegate* getOptionsMenuDelegate() { return optionsMenuDelegate; }
    static void setOptionsMenuDelegate(Weak<OptionMenuDelegate> delegate) { optionsMenuDelegate = std::move(delegate); }

    static Point scaledPointWithPoint(Point point, float factor) { return point * factor; }
    /// Whether a finger went down the screen far enough to be a flick.
    static bool isFlickCandidate(Point start, Point end);

    /// At most `count` cells of a sheet, row by row, at 0.05 s a frame.
    static Animation AnimationFromSpriteBatchNode(const SpriteBatch* batch, int rows, int columns, int frameWidth,
                                                  int frameHeight, int count);
    /// The files "name_0.png", "name_1.png" and so on, at 0.05 s a frame; with `skipOdd` every other one at 0.1 s.
    static Animation AnimationWithTextureName(const std::string& name, int count, int frameWidth, int frameHeight,
                                              bool skipOdd, bool cached);
    /// The same at a given delay. Without `cached` the textures stay out of the texture cache.
    static Animation AnimationWithTextureName(const std::string& name, int count, double delay, int frameWidth,
                                              int frameHeight, bool skipOdd, bool cached);
    static Animation AnimationFromArrayTexture(const std::vector<Ref<Texture>>& textures, int frameWidth,
                                               int frameHeight, float delay);
    /// Loads such numbered files in the background; `path` is not mapped. Reports while the target lives.
    static void asyncCacheImages(const std::string& path, int count, const std::function<void(Texture*)>& onArrival,
                                 Object* target);

private:
    static inline Weak<OptionMenuDelegate> optionsMenuDelegate;
};

} // namespace kivo
