#pragma once

namespace kivo {

/// A container that can be told to drop what it holds before the loading screen empties the registry.
class ForceCleanable {
public:
    virtual ~ForceCleanable() = default;

    virtual void forceCleanup() {}
};

} // namespace kivo
