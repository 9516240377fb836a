/*
 * Runs a shell line with its two output streams sent to files in a temporary folder, then reads
 * them back.
 */
#include "support/Command.h"

#include "engine/core/Files.h"
#include "support/TempDir.h"

#include <sys/wait.h>

#include <cstdlib>

namespace kivo::test {

CommandResult runCommand(const std::string& line)
{
    const TempDir folder;
    const std::string out = folder.path() + "out";
    const std::string err = folder.path() + "err";
    // The brackets make the redirections cover the whole line, not just its last command.
    const int status = std::system(("(" + line + ") >" + out + " 2>" + err).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::read(out).value_or(""), files::read(err).value_or("")};
}

} // namespace kivo::test
