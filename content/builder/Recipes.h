#pragma once

#include "builder/PackFolder.h"
#include "paint/Canvas.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kivo::content {

/// The list of everything that goes into the pack. Recipes run side by side, so they share nothing that changes.
class Recipes final {
public:
    using Steps = std::function<void(const PackFolder&)>;

    /// A recipe that writes any number of files. It reports a failure by throwing.
    void add(std::string name, Steps steps);
    /// A recipe for one PNG file, named after that file.
    void addPicture(const std::string& fileName, std::function<Canvas()> draw);

    /// Runs every recipe whose name contains `only`, on all cores, in the order they were added.
    /// Progress and failures go to `log`. False if one failed or none matched.
    bool make(const PackFolder& folder, std::string_view only, std::ostream& log) const;

private:
    struct Recipe {
        std::string name;
        Steps steps;
    };

    std::vector<Recipe> m_recipes;
};

} // namespace kivo::content
