/*
 * Keeps the text and the single-level save record in step with the carrier, which has this label
 * as its delegate. The text given at creation does not reach the carrier, so the caller has to set
 * its count as well.
 */
#include "scene/hud/FirefliesLabel.h"

#include "progress/GameSaveManager.h"

namespace kivo {
namespace {

constexpr int CAPACITY = 1000;

} // namespace

FirefliesLabel* FirefliesLabel::create(const std::string& text, const std::string& fontPath)
{
    return make<FirefliesLabel>(&FirefliesLabel::initWithString, text, fontPath);
}

bool FirefliesLabel::initWithString(const std::string& text, const std::string& fontPath)
{
    return Label::initWithString(text, fontPath) && m_carrier.initWithDelegate(this, CAPACITY);
}

void FirefliesLabel::publishCount()
{
    const int count = m_carrier.getnumberOfFireflies();
    setString(std::to_string(count));
    GameSaveManager::sharedManager()->getSingleLevelFireflyInfo()->setNumFirefliesCollected(count);
}

} // namespace kivo
