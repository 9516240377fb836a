/*
 * Picks the recipes that match and lets a pool of threads work through them. The threads share an
 * atomic index, which hands out the recipes, and a Progress, which locks its counters and the log.
 * A failed recipe is logged and the rest still run.
 */
#include "builder/Recipes.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

namespace kivo::content {
namespace {

/// One line that counts up as recipes finish, and the failures above it.
class Progress final {
public:
    Progress(std::ostream& log, std::size_t total) : m_log(log), m_total(total) {}

    void succeeded()
    {
        const std::scoped_lock lock(m_mutex);
        advance();
    }

    void failed(const std::string& recipe, const char* reason)
    {
        const std::scoped_lock lock(m_mutex);
        m_log << "\rCould not make " << recipe << ": " << reason << '\n';
        m_allSucceeded = false;
        advance();
    }

    // Takes no lock, so call it only after the workers have been joined.
    bool allSucceeded() const { return m_allSucceeded; }

private:
    // The caller must hold the mutex.
    void advance()
    {
        // Redrawn in steps, so that a build log is not flooded.
        constexpr std::size_t steps = 20;
        ++m_done;
        // Prints only when the count enters a new twentieth: of 200 recipes, the 9th gives 180 /
        // 200 = 0 and the 10th gives 1, so every tenth prints. The total must not be zero.
        if (m_done * steps / m_total == (m_done - 1) * steps / m_total)
            return;
        m_log << "\rMaking the asset pack: " << m_done << '/' << m_total << (m_done == m_total ? "\n" : "")
              << std::flush;
    }

    std::mutex m_mutex;
    std::ostream& m_log;
    std::size_t m_total;
    std::size_t m_done = 0;
    bool m_allSucceeded = true;
};

// Returns once every thread has finished, since the jthreads join when the vector is destroyed.
// `work` may therefore refer to the caller's locals. The core count can be reported as 0, hence
// the minimum of one.
void runOnAllCores(const std::function<void()>& work)
{
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

} // namespace

void Recipes::add(std::string name, Steps steps)
{
    m_recipes.push_back({std::move(name), std::move(steps)});
}

void Recipes::addPicture(const std::string& fileName, std::function<Canvas()> draw)
{
    add(fileName, [fileName, draw = std::move(draw)](const PackFolder& folder) { folder.writePng(fileName, draw()); });
}

bool Recipes::make(const PackFolder& folder, std::string_view only, std::ostream& log) const
{
    std::vector<const Recipe*> chosen;
    for (const Recipe& recipe : m_recipes) {
        // An empty `only` is found in every name and so selects all recipes.
        if (recipe.name.find(only) != std::string::npos)
            chosen.push_back(&recipe);
    }
    if (chosen.empty()) {
        log << "No recipe has \"" << only << "\" in its name\n";
        return false;
    }

    Progress progress(log, chosen.size());
    std::atomic<std::size_t> next = 0;
    runOnAllCores([&] {
        // Each increment yields a different index, so no recipe runs twice.
        for (std::size_t index = next++; index < chosen.size(); index = next++) {
            try {
                chosen[index]->steps(folder);
                progress.succeeded();
            } catch (const std::exception& error) {
                progress.failed(chosen[index]->name, error.what());
            }
        }
    });
    return progress.allSucceeded();
}

} // namespace kivo::content
