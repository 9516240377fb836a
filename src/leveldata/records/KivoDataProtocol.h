#pragma once

namespace kivo {

/// What every level record can do.
class KivoDataProtocol {
public:
    virtual ~KivoDataProtocol() = default;

    /// Puts the defaults back. A record that adds fields to its base resets only those.
    virtual void resetValues() = 0;
    virtual void addToDebugLog() {}
};

} // namespace kivo
