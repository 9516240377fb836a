#pragma once

#include <string>

namespace kivo::test {

struct CommandResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

/// Runs a line of the shell to its end.
CommandResult runCommand(const std::string& line);

} // namespace kivo::test
