#pragma once

namespace kivo {

/// Listens to a FireflyCarrier, whose count is already up to date when it calls.
class FireflyCarrierDelegate {
public:
    virtual ~FireflyCarrierDelegate() = default;

    /// One was added and there is still room.
    virtual void carrierDidIncrementFirefly() = 0;
    virtual void carrierDidDecrementFirefly() = 0;
    /// An addition filled the carrier, or found it full.
    virtual void carrierDidReachMaxFireflies() = 0;
    /// A removal found it empty.
    virtual void carrierDidReachMinFireflies() = 0;
};

} // namespace kivo
