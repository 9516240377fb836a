// Without libFuzzer a target replays the inputs that it is given, files or folders of them, and fails if there are
// none.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size);

int main(int argc, char** argv)
{
    std::set<std::filesystem::path> inputs;
    for (int arg = 1; arg < argc; ++arg) {
        if (!std::filesystem::is_directory(argv[arg])) {
            inputs.insert(argv[arg]);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argv[arg]))
            inputs.insert(entry.path());
    }

    for (const std::filesystem::path& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        const std::string input(std::istreambuf_iterator<char>(file), {});
        std::fprintf(stderr, "replaying %s\n", path.c_str());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
