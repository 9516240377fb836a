#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class BaseSerialize;
class Layer;

/// The value of one member of the save; `ValueType` says which field counts.
struct ValueToWrite {
    bool boolValue = false;
    std::string textValue = {};
    int intValue = 0;
};

enum class ValueType { Int = 0, Bool = 1, Text = 2 };

/// The way to the game's files: resources by name, and the members of the save by key (see progress/SaveKeys.h).
class ResourceUtil final {
public:
    /// The assets folder, ending in "/"; set at launch.
    static inline std::string externalPath;
    /// The save text, empty until it is first read.
    static inline std::string fileData;

    /// The path of a resource: "a/b.png" is the file "a_b.png" in the assets folder. Mapping twice changes nothing.
    static std::string getFile(std::string name);
    /// Makes a screen 480 x 320 points, as large as fits the window. The game's own screens work in pixels.
    static void setResolution(Layer& screen);
    /// Splits at line feeds and drops a carriage return before each; a file that ends in one ends in an empty line.
    /// No lines at all if the file cannot be read. Implemented in leveldata/.
    static std::vector<std::string> readTextFileToArray(const std::string& path);

    // The save, implemented in progress/. Every write reaches the disk at once, unless a SaveStore::Batch is open.

    static const std::string& OpenFile();
    /// The whole text for the host's cloud save; valid until the next write.
    static const char* readKivoDat();
    /// Replaces the whole save, and rebuilds the title screen if it is showing. Ignores what is no JSON object.
    static void writeKivoDat(const char* text);

    /// A null value removes the member.
    static void writeFile(std::string_view key, const ValueToWrite* value, ValueType type);
    static void writeIntWithKey(std::string_view key, int value);
    static void writeBoolWithKey(std::string_view key, bool value);
    static void writeObjectInFile(std::string_view key, const BaseSerialize& record);
    static void writeVectorToFile(std::string_view key, const std::vector<int>& values);
    static void removeKeyFromSaveFile(std::string_view key);

    static bool isKeyExist(std::string_view key);
    static bool checkObjectWithKey(std::string_view key) { return isKeyExist(key); }
    static int readIntWithKey(std::string_view key, int fallback);
    static std::vector<int> readIntArrayWithKey(std::string_view key);
    static void getObjectWithKey(std::string_view key, BaseSerialize& record);
    /// Reads from the given text instead of the save.
    static int getIntFromJSONWithKey(std::string_view key, std::string_view json, int fallback);
};

} // namespace kivo
