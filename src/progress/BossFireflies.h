#pragma once

#include "engine/core/Geometry.h"
#include "progress/BaseSerialize.h"

#include <vector>

namespace kivo {

/// Where the fireflies lie that the boss of level 9 has knocked out of the hero's hands.
class BossFireflies final : public BaseSerialize {
public:
    std::vector<Point> positions;

    void Serialize(std::string_view key, SaveDocument& document) const override;
    void Deserialize(std::string_view key, const SaveDocument& document) override;
};

} // namespace kivo
