#pragma once

#include "engine/nodes/Label.h"
#include "objects/fireflies/FireflyCarrier.h"

namespace kivo {

/// Counts and shows the fireflies that the hero carries.
class FirefliesLabel final : public Label, public FireflyCarrierDelegate {
public:
    static FirefliesLabel* create(const std::string& text, const std::string& fontPath);

    bool initWithString(const std::string& text, const std::string& fontPath);

    FireflyCarrier* getFireflyCarrier() { return &m_carrier; }
    /// Takes over the count, the capacity and the listeners of another carrier.
    void setFireflyCarrier(const FireflyCarrier& carrier) { m_carrier = carrier; }

    void carrierDidIncrementFirefly() override { publishCount(); }
    void carrierDidDecrementFirefly() override { publishCount(); }
    void carrierDidReachMaxFireflies() override {}
    void carrierDidReachMinFireflies() override {}

private:
    void publishCount();

    FireflyCarrier m_carrier;
};

} // namespace kivo
