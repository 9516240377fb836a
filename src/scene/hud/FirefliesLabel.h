#pragma once

#include "engine/nodes/Label.h"
#include "objects/fireflies/FireflyCarrierDelegate.h"

namespace kivo {

class FireflyCarrier;

/// Counts and shows the fireflies that the hero carries.
class FirefliesLabel final : public Label, public FireflyCarrierDelegate {
public:
    static FirefliesLabel* create(const std::string& text, const std::string& fontPath);

    bool initWithString(const std::string& text, const std::string& fontPath);

    FireflyCarrier* getFireflyCarrier() const { return m_carrier; }

    void carrierDidIncrementFirefly() override { publishCount(); }
    void carrierDidDecrementFirefly() override { publishCount(); }
    void carrierDidReachMaxFireflies() override {}
    void carrierDidReachMinFireflies() override {}

private:
    void publishCount();

    Ref<FireflyCarrier> m_carrier;
};

} // namespace kivo
