/*
 * The carrier implements the same interface that it reports through: incrementFirefly and
 * decrementFirefly call its own overrides, and these forward to the listeners. The setters change
 * the count or the capacity directly, so an owner can restore a saved state without setting off
 * the reactions to a deposit.
 */
#pragma once

#include "engine/core/Ref.h"
#include "objects/fireflies/FireflyCarrierDelegate.h"

namespace kivo {

/// A bounded count of fireflies that tells its delegate, and then its next responder, of every change.
class FireflyCarrier final : public FireflyCarrierDelegate {
public:
    // Starts again from zero but leaves the next responder as it was.
    bool initWithDelegate(FireflyCarrierDelegate* delegate, int capacity);

    void incrementFirefly();
    void decrementFirefly();

    int getnumberOfFireflies() const { return m_numberOfFireflies; }
    /// Tells nobody and ignores the capacity.
    void setnumberOfFireflies(int count) { m_numberOfFireflies = count; }
    int getnumberMaxFireflies() const { return m_numberMaxFireflies; }
    // Lowering it below the count makes the carrier full at once, yet nobody is told until the
    // next increment.
    void setnumberMaxFireflies(int capacity) { m_numberMaxFireflies = capacity; }
    // With a capacity of 0, as before initWithDelegate, an empty carrier counts as full: 0 >= 0.
    bool isFull() const { return m_numberOfFireflies >= m_numberMaxFireflies; }
    int getindexInArray() const { return m_indexInArray; }
    void setindexInArray(int index) { m_indexInArray = index; }
    FireflyCarrierDelegate* getdelegate() const { return m_delegate; }
    void setdelegate(FireflyCarrierDelegate* delegate) { m_delegate = delegate; }
    FireflyCarrierDelegate* getnextResponder() const { return m_nextResponder; }
    void setnextResponder(FireflyCarrierDelegate* responder) { m_nextResponder = responder; }

    void carrierDidIncrementFirefly() override { tell(&FireflyCarrierDelegate::carrierDidIncrementFirefly); }
    void carrierDidDecrementFirefly() override { tell(&FireflyCarrierDelegate::carrierDidDecrementFirefly); }
    void carrierDidReachMaxFireflies() override { tell(&FireflyCarrierDelegate::carrierDidReachMaxFireflies); }
    void carrierDidReachMinFireflies() override;

private:
    // Without a delegate the next responder hears nothing either.
    void tell(void (FireflyCarrierDelegate::*notification)());

    int m_numberOfFireflies = 0;
    int m_indexInArray = 0;
    int m_numberMaxFireflies = 0;
    Weak<FireflyCarrierDelegate> m_delegate;
    Weak<FireflyCarrierDelegate> m_nextResponder;
};

} // namespace kivo
