#pragma once

#include <optional>
#include <vector>

namespace kivo {

/// Which of the running level's fireflies were still to be collected when it was last saved.
class RemainingFireflies final {
public:
    RemainingFireflies();

    bool wasLevelSaved() const { return m_indices.has_value(); }
    /// All remain in a level that was never saved.
    bool contains(int index) const;

private:
    std::optional<std::vector<int>> m_indices;
};

} // namespace kivo
