#pragma once

namespace kivo {

/// Hears that the options were saved.
class OptionsDelegate {
public:
    virtual ~OptionsDelegate() = default;

    virtual void onOptionsUpdate() {}
};

} // namespace kivo
