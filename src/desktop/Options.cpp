/*
 * Turns the command line into a complete Options value, or throws with a message for the user.
 * CLI11 fills plain variables first; the values that depend on each other or on the environment
 * are worked out afterwards. The small helpers find the default folders and check the window's
 * size.
 */
#include "desktop/Options.h"

#include "frame/Constants.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <random>

namespace kivo {

namespace {

namespace fs = std::filesystem;

constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 8192;

// The empty last part adds the closing "/", and normalising removes "..":
// "/opt/kivo/bin/../assets" becomes "/opt/kivo/assets/". Links are not followed.
std::string asFolder(const fs::path& path)
{
    return (fs::absolute(path) / "").lexically_normal();
}

fs::path builtPack()
{
    // Found from the program's own location, so it does not depend on the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / "../assets";
}

fs::path dataHome()
{
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && fs::path(folder).is_absolute())
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw std::runtime_error("HOME is not set: say with --user-dir where to keep the save");
}

void readGeometry(const std::string& text, Options& options)
{
    std::istringstream stream(text);
    char times = 0;
    // The end-of-text test refuses leftovers: "1280x720p" stops at the p and fails. Both limits
    // are allowed values, and the shorter and longer side are compared so that either may be the
    // width.
    const bool wellFormed = stream >> options.width >> times >> options.height && times == 'x' && stream.eof();
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (!wellFormed || shorter < SHORTEST_SIDE || longer > LONGEST_SIDE)
        throw std::runtime_error("--geometry wants a size such as 1280x720, each side from " +
                                 std::to_string(SHORTEST_SIDE) + " to " + std::to_string(LONGEST_SIDE) + ", not " +
                                 text);
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv)
{
    Options options;
    std::string assets;
    std::string user;
    std::string geometry = "1280x720";
    std::optional<std::uint64_t> seed;

    CLI::App app("Kivo: carry the fireflies home.", "kivo");
    app.set_version_flag("--version", "Kivo " KIVO_VERSION);
    app.add_option("--assets", assets, "The assets folder (default: the built pack)")->type_name("DIR");
    app.add_option("--user-dir", user, "Where the save lives (default: ~/.local/share/kivo)")->type_name("DIR");
    app.add_option("--geometry", geometry, "The window's size (default: 1280x720)")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // Options added from here on are listed under this heading in the help.
    app.option_defaults()->group("For tests and bug reports");
    app.add_option("--level", options.level, "Go straight to this level")->check(CLI::Range(1, NUM_LEVELS));
    app.add_option("--seed", seed, "Fix the random numbers");
    app.add_flag("--headless", options.headless, "No window, no sound, no waiting; movies end at once");
    app.add_flag("--no-draw", options.noDraw, "Headless, and without OpenGL");
    app.add_option("--script", options.script, "Run these commands, then exit")->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }

    readGeometry(geometry, options);
    options.headless = options.headless || options.noDraw;
    // A given seed wins. Without one, a scripted run gets 0 so that it repeats, and any other run
    // gets a random seed.
    options.seed = seed.value_or(options.script ? 0 : std::random_device()());
    // dataHome is called only when no folder was given, so a missing HOME does no harm with
    // --user-dir.
    options.userFolder = asFolder(user.empty() ? dataHome() / "kivo" : fs::path(user));
    options.assetsFolder = asFolder(assets.empty() ? builtPack() : fs::path(assets));
    if (!fs::is_directory(options.assetsFolder))
        throw std::runtime_error("there is no assets folder " + options.assetsFolder);
    return options;
}

} // namespace kivo
