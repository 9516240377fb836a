/*
 * Reads a script file into a list of commands, one to a line. load strips comments and blank
 * lines, readCommand picks the command by its first word, and readFinger handles the three touch
 * verbs. The whole file is checked before anything is returned.
 */
#include "desktop/Script.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace kivo::script {

namespace {

// Keeps the frame count small enough for a 32-bit long: 1e7 * 60 = 6e8.
constexpr double LONGEST_WAIT_SECONDS = 1e7;

std::optional<Command> readFinger(TouchPhase phase, std::istream& words)
{
    TouchPoint point;
    if (!(words >> point.id >> point.location.x >> point.location.y))
        return std::nullopt;
    return Finger{phase, point};
}

std::optional<Command> readCommand(const std::string& verb, std::istream& words)
{
    // Seconds become whole frames at 60 a second: 0.5 gives 30, and 0.01 rounds from 0.6 to 1. A
    // bad or missing number falls through the other verbs to the final nullopt.
    if (double seconds = 0; verb == "wait" && words >> seconds && seconds >= 0 && seconds <= LONGEST_WAIT_SECONDS)
        return Wait{std::lround(seconds * 60)};
    if (verb == "down")
        return readFinger(TouchPhase::Began, words);
    if (verb == "move")
        return readFinger(TouchPhase::Moved, words);
    if (verb == "up")
        return readFinger(TouchPhase::Ended, words);
    if (verb == "background")
        return Background{};
    if (verb == "foreground")
        return Foreground{};
    if (verb == "lose-context")
        return LoseContext{};
    if (AnswerDialog answer; verb == "dialog" && words >> answer.result)
        return answer;
    // The path is read as one word, so it cannot contain spaces.
    if (Shot shot; verb == "shot" && words >> shot.path)
        return shot;
    if (verb == "state")
        return PrintState{};
    return std::nullopt;
}

} // namespace

std::vector<Command> load(const std::string& path)
{
    std::ifstream file(path);
    // On Linux a directory can be opened like a file but yields no lines, and would pass for an
    // empty script.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read the script " + path);

    std::vector<Command> commands;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        // Counted before blank lines are skipped, so the number in an error matches the file.
        ++lineNumber;
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        if (!(words >> word))
            continue;
        std::optional<Command> command = readCommand(word, words);
        // A word left over after a complete command makes the line bad as well.
        if (!command || words >> word)
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": not a command: " + line);
        commands.push_back(std::move(*command));
    }
    return commands;
}

} // namespace kivo::script
