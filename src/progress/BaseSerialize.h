#pragma once

#include <string_view>

namespace kivo {

class SaveDocument;

/// A record that is stored as one member of the save.
class BaseSerialize {
public:
    virtual ~BaseSerialize() = default;

    virtual void Serialize(std::string_view key, SaveDocument& document) const = 0;
    /// The record decides what a missing member means.
    virtual void Deserialize(std::string_view key, const SaveDocument& document) = 0;
};

} // namespace kivo
