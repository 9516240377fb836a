/*
 * Counts fireflies up to a capacity and passes each increment or decrement through the carrier's
 * own overrides to `tell`, which calls the delegate first and the next responder second.
 */
#include "objects/fireflies/FireflyCarrier.h"

namespace kivo {

bool FireflyCarrier::initWithDelegate(FireflyCarrierDelegate* delegate, int capacity)
{
    m_numberOfFireflies = 0;
    m_numberMaxFireflies = capacity;
    m_delegate = delegate;
    return true;
}

void FireflyCarrier::incrementFirefly()
{
    if (!isFull())
        ++m_numberOfFireflies;

    // A full carrier reports the maximum again without counting, and the deposit that fills it
    // sends no increment notice.
    if (isFull())
        carrierDidReachMaxFireflies();
    else
        carrierDidIncrementFirefly();
}

void FireflyCarrier::decrementFirefly()
{
    // Going from 1 to 0 is still a plain decrement.
    if (m_numberOfFireflies <= 0) {
        carrierDidReachMinFireflies();
        return;
    }
    --m_numberOfFireflies;
    carrierDidDecrementFirefly();
}

void FireflyCarrier::carrierDidReachMinFireflies()
{
    if (m_nextResponder)
        tell(&FireflyCarrierDelegate::carrierDidReachMinFireflies);
}

void FireflyCarrier::tell(void (FireflyCarrierDelegate::*notification)())
{
    if (!m_delegate)
        return;
    std::invoke(notification, *m_delegate);
    if (m_nextResponder)
        std::invoke(notification, *m_nextResponder);
}

} // namespace kivo
