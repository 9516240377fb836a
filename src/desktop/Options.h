#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kivo {

/// What the command line asks for, with the defaults filled in.
struct Options {
    /// Both absolute, and ending in "/".
    std::string assetsFolder;
    std::string userFolder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<int> level;
    std::uint64_t seed = 0;
    bool headless = false;
    bool noDraw = false;
    std::optional<std::string> script;

    /// Nothing if help or the version was asked for, and printed. Throws if the command line is wrong.
    static std::optional<Options> parse(int argc, const char* const* argv);
};

} // namespace kivo
