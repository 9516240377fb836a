#pragma once

#include "engine/core/Geometry.h"
#include "progress/BaseSerialize.h"

namespace kivo {

/// A position as the save stores it.
class KivoPosition final : public Point, public BaseSerialize {
public:
    explicit KivoPosition(Point position = {}) : Point(position) {}

    void Serialize(std::string_view key, SaveDocument& document) const override;
    void Deserialize(std::string_view key, const SaveDocument& document) override;
};

} // namespace kivo
